# Runs one fuzzer (see kelvaro_fuzz_target) for SECONDS on a fresh copy of
# the seed inputs in SEEDS, inside the folder WORK: the growing corpus, the
# fuzzer's temporary files and, after a failure, the input that caused it.
# WORK is removed when the run ends without a finding.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/tmp")
file(GLOB seeds "${SEEDS}/*")
if(NOT seeds)
  message(FATAL_ERROR "no seed inputs in ${SEEDS}")
endif()
file(COPY ${seeds} DESTINATION "${WORK}/corpus")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${WORK}/tmp
    ${FUZZER} -max_total_time=${SECONDS} -timeout=30 -print_final_stats=1
      -artifact_prefix=${WORK}/ ${WORK}/corpus
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${FUZZER} found a failure (exit ${result}); the input is in ${WORK}")
endif()
file(REMOVE_RECURSE "${WORK}")
