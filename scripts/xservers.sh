#!/usr/bin/env bash
# Sourced by scripts/test.sh: starts two X servers for the desktop tests, one
# bare (no window manager) and one with a window manager (openbox), exports
# KV_DISPLAY_BARE and KV_DISPLAY_WM, and stops both when the shell exits.
#
# Each X server picks a free display number itself (-displayfd) and says so only
# once it is listening, so two test runs on one machine never share a server,
# and the exit trap stops only the processes this shell started.
KV_XSERVER_PIDS=""

kv_stop_xservers() {
  [ -n "$KV_XSERVER_PIDS" ] && kill $KV_XSERVER_PIDS 2>/dev/null
  KV_XSERVER_PIDS=""
  return 0
}

# Starts one Xvfb; sets KV_STARTED_DISPLAY to its ":N".
kv_start_xvfb() {
  local out pid i
  out=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out" >/dev/null 2>&1 &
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
  export KV_DISPLAY_BARE="$bare" KV_DISPLAY_WM="$wm"
}
