#!/usr/bin/env bash
# Runs a command against a private CUPS scheduler: its configuration, spool,
# logs and socket live in a temporary folder, CUPS_SERVER points the command
# at it, and it has two cups-pdf queues, "PDF" (the default, location "Test
# room") and "Office". The system's CUPS is neither needed nor changed.
# When the command ends, also by failing or being interrupted, the scheduler
# is stopped, its folder removed, and the PDF files the queues wrote are
# deleted. The command learns where those files land from
# KELVARO_CUPS_PDF_DIR. Exits 77 (skipped) where such a scheduler cannot
# print: the cups-pdf backend runs only under a scheduler started as root.
set -uo pipefail

skip() {
  echo "with_private_cups: skipped: $*" >&2
  exit 77
}

[[ $(id -u) -eq 0 ]] || skip "needs root for the cups-pdf backend"
for tool in cupsd lpadmin lpstat gs flock; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
backend=/usr/lib/cups/backend/cups-pdf
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[[ -x $backend && -r $ppd ]] || skip "printer-driver-cups-pdf is not installed"

# Where cups-pdf puts a job's file: its "Out" folder, for the user who
# printed it (this one).
user=$(id -un)
home=$(getent passwd "$user" | cut -d: -f6)
out=$(sed -n 's/^[[:space:]]*Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n 1)
out=${out:-/var/spool/cups-pdf/\${USER\}}
out=${out//\$\{HOME\}/$home}
out=${out//\$\{USER\}/$user}
# That folder is the same for every scheduler of this user: two runs at
# once would take (and delete) each other's files, so they take turns.
exec 9>"/tmp/kelvaro-cups-pdf-$user.lock"
flock -w 120 9 || { echo "with_private_cups: another run has printed into $out for two minutes" >&2; exit 1; }
out_existed=false
[[ -d $out ]] && out_existed=true

root=$(mktemp -d /tmp/kelvaro-cups.XXXXXX) || exit 1
chmod 755 "$root"
touch "$root/started"
cupsd_pid=
command_pid=

cleanup() {
  if [[ -n $command_pid ]]; then
    kill "$command_pid" 2>/dev/null
    wait "$command_pid" 2>/dev/null
  fi
  if [[ -n $cupsd_pid ]]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  if [[ -d $out ]]; then
    find "$out" -maxdepth 1 -type f -name '*.pdf' -newer "$root/started" -delete
    $out_existed || rmdir "$out" 2>/dev/null
  fi
  rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mkdir -p "$root/spool/tmp" "$root/cache" "$root/state" "$root/log" "$root/ppd"
cat >"$root/cupsd.conf" <<CONF
Listen $root/cups.sock
LogLevel warn
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$root/cups-files.conf" <<CONF
ServerRoot $root
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
SystemGroup root
CONF

cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" 9>&- &
cupsd_pid=$!
export CUPS_SERVER=$root/cups.sock CUPS_SERVERROOT=$root
for _ in $(seq 100); do
  [[ -S $CUPS_SERVER ]] && lpstat -r >/dev/null 2>&1 && break
  kill -0 "$cupsd_pid" 2>/dev/null || { cat "$root/log/error_log" >&2; exit 1; }
  sleep 0.1
done
lpstat -r >/dev/null 2>&1 || { echo "with_private_cups: the scheduler did not start" >&2; exit 1; }

lpadmin -p PDF -E -v cups-pdf:/ -P "$ppd" -L "Test room" 2>/dev/null &&
  lpadmin -p Office -E -v cups-pdf:/ -P "$ppd" 2>/dev/null &&
  lpadmin -d PDF || { echo "with_private_cups: lpadmin failed" >&2; exit 1; }

export KELVARO_CUPS_PDF_DIR=$out
# In the background, so that a signal to this script is handled at once.
"$@" 9>&- &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=
[[ $status -eq 0 ]] || tail -n 20 "$root/log/error_log" >&2
exit $status
