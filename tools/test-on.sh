#!/usr/bin/env bash
# Runs a command of this repository in a clean chroot of another Debian
# release, made with debootstrap from Debian's archive, as a new user of that
# release would run it.
#   tools/test-on.sh RELEASE [COMMAND...]   default command: tools/test.sh
#   tools/test-on.sh trixie tools/package.sh
# The chroot is made once in build-chroot/RELEASE (HORAVOX_CHROOT names
# another folder) and kept; the repository's files (what git tracks or would
# track, as they are in the work tree) are copied into /src in it at every
# run, and its build folders stay there between runs.
# Needs root (debootstrap, chroot, mounts).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
release=${1:?usage: tools/test-on.sh RELEASE [COMMAND...]}
shift
[ $# -gt 0 ] || set -- tools/test.sh
root=${HORAVOX_CHROOT:-$top/build-chroot/$release}

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# The mirror this machine's apt already uses, so a closed network that lets
# apt through lets debootstrap through too.
mirror=${HORAVOX_MIRROR:-}
if [ -z "$mirror" ]; then
  mirror=$(grep -h -o -E '(URIs:|^deb) +[a-z]+://[^ ]*/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/* 2>/dev/null \
             | grep -v -- -security | head -n1 | awk '{print $2}' || true)
  mirror=${mirror:-http://deb.debian.org/debian}
fi

if ! command -v debootstrap >/dev/null; then
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends debootstrap
fi
if [ ! -e "$root/.horavox-ready" ]; then
  "${sudo_cmd[@]}" rm -rf "$root"
  mkdir -p "$root"
  echo "Making a $release chroot in $root from $mirror"
  "${sudo_cmd[@]}" debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 \
    || { tail -n 20 "$root.debootstrap.log"; exit 1; }
  "${sudo_cmd[@]}" touch "$root/.horavox-ready"
fi

mounted=()
cleanup() {
  local m p
  # A test's helper left running inside would keep the mounts busy.
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$(readlink -f "$root")" ] && "${sudo_cmd[@]}" kill -9 "${p#/proc/}" 2>/dev/null
  done
  for m in "${mounted[@]}"; do "${sudo_cmd[@]}" umount -R "$m" 2>/dev/null || true; done
}
trap cleanup EXIT
trap 'exit 143' TERM INT
for m in proc dev sys; do
  if ! mountpoint -q "$root/$m"; then
    case $m in
      proc) "${sudo_cmd[@]}" mount -t proc proc "$root/proc" ;;
      *) "${sudo_cmd[@]}" mount --rbind "/$m" "$root/$m"; "${sudo_cmd[@]}" mount --make-rslave "$root/$m" ;;
    esac
    mounted+=("$root/$m")
  fi
done
"${sudo_cmd[@]}" cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# The sources as they are now, with their git folder (the checks of the tree
# ask git which files are the project's), build folders excepted. Only what
# changed is copied, and it takes the time of the copy: a file carrying its
# own older time could look older than the build made from its last content.
stage=$(mktemp -d)
(cd "$top" && { git ls-files -z --cached --others --exclude-standard; find .git -print0; } \
   | tar -c --null --no-recursion -T - -f - --ignore-failed-read) | tar -x -C "$stage"
"${sudo_cmd[@]}" mkdir -p "$root/src"
(cd "$stage" && find . \( -type f -o -type l \) -print0) | while IFS= read -r -d '' f; do
  if ! cmp -s "$stage/$f" "$root/src/$f"; then
    "${sudo_cmd[@]}" mkdir -p "$(dirname "$root/src/$f")"
    "${sudo_cmd[@]}" cp -P --remove-destination "$stage/$f" "$root/src/$f"
  fi
done
(cd "$root/src" && find . -path './build*' -prune -o \( -type f -o -type l \) -print0) | while IFS= read -r -d '' f; do
  [ -e "$stage/$f" ] || [ -L "$stage/$f" ] || "${sudo_cmd[@]}" rm -f "$root/src/$f"
done
rm -rf "$stage"

# A clean environment: the outer session's display, runtime folder and buses
# must not leak in.
"${sudo_cmd[@]}" chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  CI="${CI:-}" HORAVOX_RELEASE_RUN=1 /bin/bash -c 'cd /src && exec "$@"' bash "$@"
