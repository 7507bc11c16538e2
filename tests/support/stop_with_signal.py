#!/usr/bin/env python3
"""Starts a command in a data folder of its own, sends it a signal once it has run a while, and
prints its output followed by exit=N.   stop_with_signal.py INT|TERM SECONDS COMMAND ARGS..."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

name, delay, command = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
data = tempfile.mkdtemp(prefix="pawvella-signal-")
try:
    env = dict(os.environ, XDG_DATA_HOME=data)
    child = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    time.sleep(delay)
    child.send_signal(getattr(signal, "SIG" + name))
    output, _ = child.communicate(timeout=60)
    sys.stdout.write(output.decode(errors="replace"))
    print("exit=%d" % child.returncode)
finally:
    shutil.rmtree(data, ignore_errors=True)
