#!/usr/bin/env bash
# Instala os pacotes Debian que faltam para compilar, executar e testar o Tervo e, nas pastas
# de build dadas como argumentos, o leitor de IFC dos testes (web-ifc, pelo npm).
set -euo pipefail
pacotes=(g++ cmake make qt6-base-dev qt6-translations-l10n libgtest-dev libbenchmark-dev
         fonts-dejavu-core poppler-utils clang libclang-rt-14-dev clang-format
         libdxflib-dev pkg-config python3-ezdxf libxlsxwriter-dev python3-openpyxl)
faltam=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltam+=("$p")
done
# O Node e o npm podem vir de fora do Debian (o npm já vem junto): só se pedem quando faltam.
command -v node >/dev/null || faltam+=(nodejs)
command -v npm >/dev/null || faltam+=(npm)
if [ ${#faltam[@]} -gt 0 ]; then
  echo "Instalando: ${faltam[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${faltam[@]}"
fi
# Sem rede o npm falha: os testes do IFC avisam e pulam a leitura independente.
for pasta in "$@"; do
  "$(dirname "$0")/preparar-web-ifc.sh" "$pasta/node" || echo "Aviso: web-ifc não instalado em $pasta/node." >&2
done
