#!/usr/bin/env bash
# Sourced by scripts/test.sh: starts two X servers for the desktop tests, one
# bare (no window manager) and one with a window manager (openbox), exports
# KV_DISPLAY_BARE and KV_DISPLAY_WM, and stops both when the shell exits.
kv_free_display() {
  local n=$1
  while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
  echo "$n"
}
kv_wait_display() {
  local i
  for i in $(seq 1 100); do
    xdpyinfo -display ":$1" >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  echo "X server :$1 did not start" >&2
  return 1
}
kv_start_xservers() {
  local bare wm
  bare=$(kv_free_display 91)
  Xvfb ":$bare" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  KV_XVFB_PIDS="$!"
  kv_wait_display "$bare"
  wm=$(kv_free_display $((bare + 1)))
  Xvfb ":$wm" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  KV_XVFB_PIDS="$KV_XVFB_PIDS $!"
  kv_wait_display "$wm"
  DISPLAY=":$wm" openbox >/dev/null 2>&1 &
  KV_XVFB_PIDS="$KV_XVFB_PIDS $!"
  export KV_DISPLAY_BARE=":$bare" KV_DISPLAY_WM=":$wm"
  trap 'kill $KV_XVFB_PIDS 2>/dev/null || true' EXIT
  sleep 0.3  # let the window manager take the screen
}
