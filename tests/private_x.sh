# Sourced by the tests that need a real X server: starts a private Xvfb on a free-looking display, waits
# until it answers, and points the game's display, platform and player folders at it and at `work`, a
# temporary folder. The caller's EXIT trap runs `end_private_x` after its own processes are ended.
work=$(mktemp -d)
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
x_server=$!
export DISPLAY=$display XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

end_private_x() {
    kill "$x_server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
