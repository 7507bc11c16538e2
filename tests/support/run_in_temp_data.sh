#!/bin/sh
# Runs a command with a data folder of its own (removed afterwards), so that no test touches the
# player's settings. Standard error joins standard output; the last line is exit=N.
data=$(mktemp -d) || exit 1
XDG_DATA_HOME="$data" "$@" 2>&1
code=$?
rm -rf "$data"
echo "exit=$code"
