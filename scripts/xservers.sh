#!/usr/bin/env bash
# Sourced by scripts/test.sh: starts the desktop tests' three servers and
# exports where they are, and stops them all when the shell exits:
#   bare     an Xvfb without a window manager         KV_DISPLAY_BARE
#   wm       an Xvfb with a window manager (openbox)  KV_DISPLAY_WM
#   wayland  the Wayland compositor weston, its x11 backend in an Xvfb of its
#            own: KV_WAYLAND_SOCKET (its WAYLAND_DISPLAY), KV_WAYLAND_RUNTIME
#            (its XDG_RUNTIME_DIR) and KV_WAYLAND_XDISPLAY (the Xvfb, where
#            xdotool drives weston's input and `import` grabs what it shows)
#
# Each X server picks a free display number itself (-displayfd) and says so only
# once it is listening; weston gets a runtime folder (mode 0700) and a socket
# of this run alone. So two test runs on one machine never share a server, and
# the exit trap stops only the processes this shell started.
KV_XSERVER_PIDS=""
KV_XSERVER_DIRS=""

kv_stop_xservers() {
  [ -n "$KV_XSERVER_PIDS" ] && kill $KV_XSERVER_PIDS 2>/dev/null
  [ -n "$KV_XSERVER_DIRS" ] && rm -rf $KV_XSERVER_DIRS
  KV_XSERVER_PIDS=""
  KV_XSERVER_DIRS=""
  return 0
}

# Starts one Xvfb, its screen $1 (1024x768 unless given); sets
# KV_STARTED_DISPLAY to its ":N".
kv_start_xvfb() {
  local out pid i
  out=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$out" >/dev/null 2>&1 &
  pid=$!
  KV_XSERVER_PIDS="$KV_XSERVER_PIDS $pid"
  # The number arrives with its newline when the server accepts clients.
  for i in $(seq 1 200); do
    if [ "$(wc -l <"$out")" -ge 1 ]; then
      KV_STARTED_DISPLAY=":$(tr -dc '0-9' <"$out")"
      rm -f "$out"
      xdpyinfo -display "$KV_STARTED_DISPLAY" >/dev/null 2>&1 && return 0
      echo "X server $KV_STARTED_DISPLAY does not answer" >&2
      return 1
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$out"
  echo "Xvfb did not start" >&2
  return 1
}

# Waits until a window manager has taken the screen of display $1 (it names
# itself on the root window) while the process $2 still runs.
kv_wait_window_manager() {
  local i
  for i in $(seq 1 200); do
    kill -0 "$2" 2>/dev/null || break
    xprop -display "$1" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  echo "the window manager did not take $1" >&2
  return 1
}

# Starts weston in an Xvfb of its own, its output 1024 x 768 at the top left
# corner of that Xvfb (its x11 backend's window: without a window manager
# nothing moves it). The Xvfb is a strip taller: weston's x11 backend moves its
# pointer by the X pointer's steps since it last entered the window, so a
# driver puts it at a place by leaving the window through that strip and
# coming back in at the place. Its desktop has no panel (its clock would
# change the screen's pixels, its launcher a stray click's outcome), no
# animations (a fading window would make the pixels depend on the moment) and
# no on-screen keyboard (it would come up over a text field).
kv_start_weston() {
  local x runtime socket pid i
  kv_start_xvfb 1024x784 || return 1
  x=$KV_STARTED_DISPLAY
  runtime=$(mktemp -d "${TMPDIR:-/tmp}/kv-wayland.XXXXXX") || return 1
  chmod 0700 "$runtime"
  KV_XSERVER_DIRS="$KV_XSERVER_DIRS $runtime"
  socket="kv-wayland-$$-${x#:}"
  cat >"$runtime/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
panel-position=none
animation=none
close-animation=none
startup-animation=none
focus-animation=none
[input-method]
path=
INI
  DISPLAY="$x" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="" \
    weston --backend=x11-backend.so --use-pixman --idle-time=0 --socket="$socket" \
    --width=1024 --height=768 --config="$runtime/weston.ini" --log="$runtime/weston.log" >/dev/null 2>&1 &
  pid=$!
  KV_XSERVER_PIDS="$KV_XSERVER_PIDS $pid"
  # Ready once its socket listens and its window is mapped on the Xvfb.
  for i in $(seq 1 200); do
    kill -0 "$pid" 2>/dev/null || break
    if [ -S "$runtime/$socket" ] &&
       xwininfo -display "$x" -root -children 2>/dev/null | grep -q '"Weston Compositor'; then
      export KV_WAYLAND_SOCKET="$socket" KV_WAYLAND_RUNTIME="$runtime" KV_WAYLAND_XDISPLAY="$x"
      return 0
    fi
    sleep 0.05
  done
  echo "weston did not start on $x:" >&2
  cat "$runtime/weston.log" >&2 2>/dev/null
  return 1
}

kv_start_xservers() {
  local bare wm pid
  trap kv_stop_xservers EXIT
  kv_start_xvfb || return 1
  bare=$KV_STARTED_DISPLAY
  kv_start_xvfb || return 1
  wm=$KV_STARTED_DISPLAY
  DISPLAY="$wm" openbox >/dev/null 2>&1 &
  pid=$!
  KV_XSERVER_PIDS="$KV_XSERVER_PIDS $pid"
  kv_wait_window_manager "$wm" "$pid" || return 1
  kv_start_weston || return 1
  export KV_DISPLAY_BARE="$bare" KV_DISPLAY_WM="$wm"
}
