#!/usr/bin/env bash
# Instala o leitor independente de IFC dos testes (o pacote npm web-ifc, versão fixa) em
# PASTA/node_modules, para rodar sob o Node do Debian. Sem rede, sai com erro e os testes
# que o usam avisam e pulam.
set -euo pipefail
pasta="${1:?uso: preparar-web-ifc.sh PASTA}"
versao=0.0.81
if [ -f "$pasta/node_modules/web-ifc/package.json" ] &&
   grep -q "\"version\": \"$versao\"" "$pasta/node_modules/web-ifc/package.json"; then
  exit 0
fi
command -v npm >/dev/null || { echo "npm não está instalado" >&2; exit 1; }
mkdir -p "$pasta"
npm install --prefix "$pasta" --no-audit --no-fund --loglevel=error "web-ifc@$versao" >&2
