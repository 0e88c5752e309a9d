# Sourced by the tests that need a real X server: starts a private Xvfb on a display it finds free, waits
# until it answers, and points the game's display, platform and player folders at it and at `work`, a
# temporary folder. The caller's EXIT trap runs `end_private_x` after its own processes are ended.
work=$(mktemp -d)
# -displayfd: the server writes its display's number once it takes connections, so that a display another
# test's server holds is never taken for this one.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
x_server=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(cat "$work/display")
export DISPLAY=$display XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb

end_private_x() {
    kill "$x_server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
