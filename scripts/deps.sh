#!/usr/bin/env bash
# Installs the Debian packages the build, tests and window need; does nothing when all are there.
set -euo pipefail
PKGS=(cmake g++ ccache clang libclang-rt-14-dev pkg-config
      libbox2d-dev libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-dejavu-core
      nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth
      python3)  # python3: the summary of scripts/bot_stats.sh
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
echo "deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
