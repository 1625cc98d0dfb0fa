#!/usr/bin/env bash
# Runs the README's two commands as a newcomer would, on a fresh Debian 13
# (trixie, or KV_FRESH_SUITE): a minimal Debian (debootstrap --variant=minbase, from this
# machine's Debian mirror) unpacked into a folder of this run's own, and a
# clone of the commit in it. There
#   1. bash scripts/play.sh, on a private Xvfb of this machine, until the
#      game's first window shows; then the game is ended;
#   2. bash scripts/test.sh (without this step inside it).
# Either failing fails the run. scripts/test.sh runs it last, as root; a
# second run reuses the kept base and caches and takes a few minutes.
#
# Kept between runs, outside the clone, in /var/cache/kalvoris (KV_FRESH_CACHE):
# the bare base (trixie-base.tar, made again once it is a week old), the
# packages downloaded (trixie-debs/) and the chroot's compiler cache
# (trixie-ccache/). The base and the packages are read and written under
# locks; ccache locks its own files. All else is this run's own: its folder
# (mktemp), and for each step a mount and process namespace of its own, so
# that every mount and process of the step ends with it: /proc, a /dev of a
# few device nodes made here (not the machine's), /dev/shm, the compiler cache.
# The exit trap ends what is still running and removes only what the run made.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

say() { echo "fresh-debian: $*"; }
fail() {
  echo "fresh-debian: $*" >&2
  exit 1
}

[ "$(id -u)" = 0 ] || fail "needs root (debootstrap, chroot, mounts)"
commit=$(git rev-parse HEAD 2>/dev/null) || fail "not a git clone: the run clones the commit"
[ -z "$(git status --porcelain --untracked-files=no)" ] || say "changes not committed are left out: the run tests $commit"
for tool in debootstrap unshare flock Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

# Another release can be tried the same way (KV_FRESH_SUITE=bookworm).
suite=${KV_FRESH_SUITE:-trixie}
cache=${KV_FRESH_CACHE:-/var/cache/kalvoris}
# The first Debian archive in this machine's apt sources.
machine_mirror() {
  grep -hE '^[[:space:]]*(URIs:|deb[[:space:]])' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
      /etc/apt/sources.list.d/*.sources 2>/dev/null |
    grep -oE 'https?://[^[:space:]]+/debian/?([[:space:]]|$)' | tr -d '[:space:]' | head -1 || true
}
mirror=${KV_DEBIAN_MIRROR:-$(machine_mirror)}
mirror=${mirror:-http://deb.debian.org/debian}
base=$cache/$suite-base.tar
debs=$cache/$suite-debs
ccache_dir=$cache/$suite-ccache
mkdir -p "$cache" "$debs" "$ccache_dir"

work="" basework="" step="" root=""
source scripts/xservers.sh
cleanup() {
  local rc=$?
  trap - EXIT INT TERM
  set +e  # every part of the clean-up is tried, whatever an earlier one gave
  # A step's namespace ends with its unshare, and its processes and mounts with it.
  if [ -n "$step" ]; then
    kill -KILL "$step" 2>/dev/null
    wait "$step" 2>/dev/null
  fi
  kv_stop_xservers
  # The packages this run downloaded join the kept ones.
  if [ -n "$root" ] && [ -d "$root/var/cache/apt/archives" ]; then
    (
      flock 9
      find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n {} "$debs/" \;
    ) 9>"$debs.lock" || true
  fi
  local dir
  for dir in "$work" "$basework"; do
    [ -n "$dir" ] && [ -d "$dir" ] || continue
    # Nothing should be mounted there any more; should something be, it is
    # unmounted before the folder goes, never removed through.
    findmnt -rn -o TARGET | grep -F "$dir/" | sort -r | xargs -r -n1 umount -l || true
    if findmnt -rn -o TARGET | grep -qF "$dir/"; then
      echo "fresh-debian: $dir still has mounts; left in place" >&2
    else
      rm -rf --one-file-system "$dir"
    fi
  done
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

t0=$SECONDS
# The bare base: made once under the lock, then read under a shared one.
exec 8>"$base.lock"
flock 8
if [ ! -s "$base" ] || [ -n "$(find "$base" -mtime +6)" ]; then
  say "making the bare $suite base from $mirror"
  basework=$(mktemp -d "$cache/$suite-base.XXXXXX")
  # In a mount namespace of its own: what debootstrap mounts inside goes with it.
  if ! unshare --mount --propagation private \
      debootstrap --variant=minbase "$suite" "$basework/root" "$mirror" >"$basework/debootstrap.log" 2>&1; then
    tail -20 "$basework/debootstrap.log" >&2
    fail "debootstrap of $suite failed"
  fi
  chroot "$basework/root" apt-get clean
  tar -C "$basework/root" --numeric-owner -cf "$basework/base.tar" .
  mv "$basework/base.tar" "$base"
  rm -rf --one-file-system "$basework"
  basework=""
fi
flock -s 8
work=$(mktemp -d "/var/tmp/kalvoris-$suite.XXXXXX")
root=$work/root
mkdir "$root"
tar -C "$root" --numeric-owner -xf "$base"
exec 8>&-
# A /dev of its own: the few device nodes that programs open.
rm -rf "${root:?}/dev"
mkdir -m 755 "$root/dev" "$root/dev/pts"
mkdir -m 1777 "$root/dev/shm"
mknod -m 666 "$root/dev/null" c 1 3
mknod -m 666 "$root/dev/zero" c 1 5
mknod -m 666 "$root/dev/full" c 1 7
mknod -m 666 "$root/dev/random" c 1 8
mknod -m 666 "$root/dev/urandom" c 1 9
mknod -m 666 "$root/dev/tty" c 5 0
ln -s /proc/self/fd "$root/dev/fd"
ln -s /proc/self/fd/0 "$root/dev/stdin"
ln -s /proc/self/fd/1 "$root/dev/stdout"
ln -s /proc/self/fd/2 "$root/dev/stderr"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/var/cache/kalvoris-ccache"
(
  flock -s 9
  find "$debs" -maxdepth 1 -name '*.deb' -exec cp -l {} "$root/var/cache/apt/archives/" \; 2>/dev/null ||
    find "$debs" -maxdepth 1 -name '*.deb' -exec cp {} "$root/var/cache/apt/archives/" \;
) 9>"$debs.lock"
git clone -q --no-hardlinks "$repo" "$root/root/kalvoris"
git -C "$root/root/kalvoris" checkout -q --detach "$commit"
say "$suite unpacked in $work, $commit cloned ($((SECONDS - t0)) s)"

# Runs a step in the chroot, in namespaces of its own, in the background (its
# unshare's pid in $step): in_chroot NAME=VALUE... -- COMMAND...
# With $x_socket set (an X server's socket of this machine) the step sees it
# at the same path too: X clients try the shared abstract socket first and the
# path after it.
x_socket=""
in_chroot() {
  local envs=()
  while [ "$1" != "--" ]; do
    envs+=("$1")
    shift
  done
  shift
  envs+=(HOME=/root LANG=C.UTF-8 TERM=dumb PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
         CCACHE_DIR=/var/cache/kalvoris-ccache)
  [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ] && envs+=("CMAKE_BUILD_PARALLEL_LEVEL=$CMAKE_BUILD_PARALLEL_LEVEL")
  unshare --mount --pid --fork --kill-child --propagation private -- bash -c '
    set -e
    r=$1 cc=$2 xs=$3
    shift 3
    mount -t proc proc "$r/proc"
    mount -t tmpfs -o mode=1777,size=2g shm "$r/dev/shm"
    mount --bind "$cc" "$r/var/cache/kalvoris-ccache"
    if [ -n "$xs" ]; then
      mkdir -p -m 1777 "$r${xs%/*}"
      touch "$r$xs"
      mount --bind "$xs" "$r$xs"
    fi
    exec chroot "$r" /usr/bin/env -i "$@"
  ' in_chroot "$root" "$ccache_dir" "$x_socket" "${envs[@]}" bash -c 'cd /root/kalvoris && exec "$@"' step "$@" &
  step=$!
}

# 1. play.sh on a fresh machine: its set-up and build, then the first window.
kv_start_xvfb
display=$KV_STARTED_DISPLAY
t1=$SECONDS
say "bash scripts/play.sh on $display"
x_socket=/tmp/.X11-unix/X${display#:}
in_chroot DISPLAY="$display" -- bash scripts/play.sh >"$work/play.log" 2>&1
x_socket=""
shown=""
while kill -0 "$step" 2>/dev/null; do
  if shown=$(DISPLAY=$display xdotool search --onlyvisible --name . 2>/dev/null | head -1) && [ -n "$shown" ]; then
    break
  fi
  [ $((SECONDS - t1)) -lt 1800 ] || break
  sleep 0.2
done
if [ -z "$shown" ]; then
  tail -30 "$work/play.log" >&2
  fail "play.sh showed no window in $((SECONDS - t1)) s"
fi
say "play.sh showed \"$(DISPLAY=$display xdotool getwindowname "$shown")\" after $((SECONDS - t1)) s"
kill -KILL "$step"
wait "$step" 2>/dev/null || true
step=""
kv_stop_xservers
warnings=$(grep -c 'warning:' "$work/play.log" || true)
[ "$warnings" = 0 ] || say "the player's build gave $warnings compiler warnings"

# 2. test.sh in the same machine.
t2=$SECONDS
say "bash scripts/test.sh"
in_chroot KV_SKIP_FRESH_DEBIAN=1 -- bash scripts/test.sh
rc=0
wait "$step" || rc=$?
step=""
[ "$rc" = 0 ] || fail "test.sh failed on $suite (exit $rc) after $((SECONDS - t2)) s"
say "test.sh passed on $suite in $((SECONDS - t2)) s"

in_chroot -- bash -c 'g++ --version | head -1; clang++ --version | head -1; cmake --version | head -1
  dpkg-query -W -f "\${Package} \${Version}\n" qt6-base-dev libsdl2-mixer-2.0-0 libbenchmark-dev libgtest-dev libfluidsynth3'
wait "$step"
step=""
say "both commands passed on a fresh $suite in $((SECONDS - t0)) s"
