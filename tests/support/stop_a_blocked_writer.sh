#!/usr/bin/env bash
# Starts COMMAND with its standard output into a pipe whose reader never reads, so that its
# writes block once the pipe is full, then sends SIGNAL after SECONDS: the command must end
# within five seconds all the same. Prints its standard error, then exit=N (or "still blocked").
#   stop_a_blocked_writer.sh TERM 1.5 COMMAND ARGS...
signal=$1 delay=$2
shift 2
dir=$(mktemp -d)
mkfifo "$dir/out"
sleep 60 < "$dir/out" &
reader=$!
XDG_DATA_HOME="$dir" "$@" > "$dir/out" 2> "$dir/err" &
pid=$!
sleep "$delay"
kill -"$signal" "$pid"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "still blocked 5 s after SIG$signal"
  kill -KILL "$pid"
fi
wait "$pid"
code=$?
kill "$reader" 2>/dev/null
cat "$dir/err"
rm -rf "$dir"
echo "exit=$code"
