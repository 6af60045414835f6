#!/bin/sh
# Runs a command on an X server of its own: Xvfb picks a free display itself (-displayfd), so
# several test processes can run at once. Mesa's software renderer draws the OpenGL.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
tries=0
until [ -s "$dir/display" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 200 ] || ! kill -0 $server 2>/dev/null; then
        echo "with_xvfb: Xvfb did not start" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    sleep 0.05
done
mkdir -m 700 "$dir/runtime"
DISPLAY=:$(cat "$dir/display")
QT_QPA_PLATFORM=xcb
LIBGL_ALWAYS_SOFTWARE=1
XDG_RUNTIME_DIR="$dir/runtime"
export DISPLAY QT_QPA_PLATFORM LIBGL_ALWAYS_SOFTWARE XDG_RUNTIME_DIR
"$@"
status=$?
kill $server 2>/dev/null
wait $server 2>/dev/null
exit $status
