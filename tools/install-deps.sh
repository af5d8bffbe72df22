#!/usr/bin/env bash
# Installs the Debian packages Horavox needs that are not there yet.
#   install-deps.sh run   what building and running the clock needs
#   install-deps.sh test  that, plus what the tests need
#   install-deps.sh fuzz  that, plus clang for the fuzz targets
#   install-deps.sh package  what building, plus packaging, need
#   install-deps.sh lint  that, plus lintian
set -euo pipefail

build_pkgs=(cmake g++ make pkg-config qt6-base-dev qt6-svg-dev qt6-l10n-tools libsndfile1-dev libpulse-dev libxcb1-dev libglib2.0-dev
            espeak-ng sox fonts-dejavu-core fonts-comic-neue fonts-liberation2 qt6-wayland qt6-translations-l10n)
test_pkgs=(libgtest-dev reuse qt6-base-private-dev clang-format git pulseaudio pulseaudio-utils xvfb xauth openbox metacity xfwm4 i3-wm xdotool x11-utils wmctrl faketime libfaketime trayer x11-apps
           dbus python3-gi gir1.2-atspi-2.0 at-spi2-core desktop-file-utils appstream weston python3-dbus libglib2.0-bin gsettings-desktop-schemas
           locales debootstrap)
package_pkgs=(dpkg-dev file xz-utils)

pkgs=("${build_pkgs[@]}")
case "${1:-run}" in
  test) pkgs+=("${test_pkgs[@]}") ;;
  fuzz) pkgs+=("${test_pkgs[@]}" clang) ;;
  package) pkgs+=("${package_pkgs[@]}") ;;
  lint) pkgs+=("${package_pkgs[@]}" lintian) ;;
esac

missing=()
for p in "${pkgs[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The recording look-up is tried in a Turkish locale, where "I" is not the
# capital of "i".
case "${1:-run}" in
  test|fuzz)
    if ! locale -a 2>/dev/null | grep -qix 'tr_TR.utf8'; then
      "${sudo_cmd[@]}" sed -i 's/^# *tr_TR.UTF-8 UTF-8/tr_TR.UTF-8 UTF-8/' /etc/locale.gen
      "${sudo_cmd[@]}" locale-gen
    fi ;;
esac
