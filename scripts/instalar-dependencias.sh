#!/usr/bin/env bash
# Instala os pacotes Debian que faltam para compilar, executar e testar o Tervo.
set -euo pipefail
pacotes=(g++ cmake make qt6-base-dev qt6-translations-l10n libgtest-dev libbenchmark-dev
         fonts-dejavu-core poppler-utils clang libclang-rt-14-dev clang-format
         libdxflib-dev pkg-config python3-ezdxf)
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
[ ${#faltam[@]} -eq 0 ] && exit 0
echo "Instalando: ${faltam[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${faltam[@]}"
