# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need a real X server: starts a private Xvfb (of the size `x_screen` names, WxH,
# 1600x1000 unless set), which picks a free display itself
# and names it once it answers (-displayfd), and points the game's display, platform and player folders at
# it and at `work`, a temporary folder. `start_window_manager` starts openbox on it and returns once openbox
# has announced itself on the root window. The caller's EXIT trap runs `end_private_x` after its own
# processes are ended. The server listens on an abstract socket only, so that nothing of it is left in /tmp.
work=$(mktemp -d)
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "${x_screen:-1600x1000}x24" -nolisten tcp -nolisten unix 3>"$work/display" >/dev/null 2>&1 &
x_server=$!
read -r display_number <"$work/display" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$display_number XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
window_manager=

start_window_manager() {
    # xprop tells the root's properties now and at every change, a line each: openbox sets
    # _NET_SUPPORTING_WM_CHECK once it manages the windows. (Named alone, the property would not exist yet.)
    coproc spy { exec stdbuf -oL xprop -root -spy 2>/dev/null; }
    openbox >/dev/null 2>&1 &
    window_manager=$!
    local line
    while read -r line <&"${spy[0]}"; do
        [[ $line == "_NET_SUPPORTING_WM_CHECK(WINDOW)"* ]] && break
    done
    kill "$spy_PID" 2>/dev/null
    [[ $line == "_NET_SUPPORTING_WM_CHECK(WINDOW)"* ]] || { echo "openbox did not start" >&2; exit 1; }
}

end_private_x() {
    [ -n "$window_manager" ] && kill "$window_manager" 2>/dev/null
    kill "$x_server" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
