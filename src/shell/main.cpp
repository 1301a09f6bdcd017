/*
 * Hands the command line to RunProgram and returns its result.
 */
#include "shell/program.h"

int main(int argc, char* argv[]) { return kelvaro::RunProgram(argc, argv); }
