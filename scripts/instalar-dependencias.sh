#!/usr/bin/env bash
# Os pacotes Debian do Tervo, por grupo, e o leitor de IFC dos testes.
#   instalar-dependencias.sh [PASTA_DE_BUILD...]
#       instala os pacotes que faltam de todos os grupos (é o que "make deps" faz, e só ele
#       instala) e, em cada pasta de build dada, o web-ifc dos testes (pelo npm)
#   instalar-dependencias.sh --conferir GRUPO...
#       só diz o que falta para aqueles grupos e termina com erro, sem instalar nada
# Os grupos:
#   compilar  o programa, o tervo-lote e os testes (GoogleTest é parte do build)
#   executar  a tradução dos botões padrão do Qt e a fonte das janelas e do relatório
#   testes    o que os testes usam além do build (texto dos PDF, leitura dos DXF, das
#             planilhas e do IFC)
#   bench     Google Benchmark (sem ele o build só pula os benchmarks)
#   formato   clang-format
#   fuzz      clang com o libFuzzer e os sanitizers
#   pacote    o .deb (make deb)
set -euo pipefail

declare -A grupos=(
  [compilar]="g++ cmake make pkg-config qt6-base-dev qt6-svg-dev libgtest-dev libdxflib-dev libxlsxwriter-dev"
  [executar]="qt6-translations-l10n fonts-dejavu-core"
  [testes]="poppler-utils python3-ezdxf python3-openpyxl fonts-dejavu-core nodejs npm"
  [bench]="libbenchmark-dev"
  [formato]="clang-format"
  [fuzz]="clang libclang-rt-dev"
  [pacote]="dpkg-dev file"
)
todos=(compilar executar testes bench formato fuzz pacote)

instalado() {
  case $1 in
  # O Node e o npm podem vir de fora do Debian (o npm já vem junto): basta o comando.
  nodejs) command -v node >/dev/null ;;
  npm) command -v npm >/dev/null ;;
  *) dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" ;;
  esac
}

faltantes() {
  local g p
  for g in "$@"; do
    [ -n "${grupos[$g]+x}" ] || { echo "instalar-dependencias: grupo desconhecido \"$g\"" >&2; exit 2; }
    for p in ${grupos[$g]}; do
      instalado "$p" || echo "$p"
    done
  done | sort -u
}

if [ "${1:-}" = "--conferir" ]; then
  shift
  mapfile -t faltam < <(faltantes "$@")
  [ ${#faltam[@]} -eq 0 ] && exit 0
  echo "Faltam pacotes: ${faltam[*]}" >&2
  echo "Instale-os com \"make deps\" (ou apt-get install ${faltam[*]})." >&2
  exit 1
fi

mapfile -t faltam < <(faltantes "${todos[@]}")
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
