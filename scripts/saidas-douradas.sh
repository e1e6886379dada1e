#!/usr/bin/env bash
# As saídas douradas: o JSON (17 algarismos) de um conjunto fixo de projetos, escrito pelo
# gerador testes/dourado/Gerador.cpp e guardado em testes/dourado/saidas.txt.
#   scripts/saidas-douradas.sh             regrava o dourado com a versão básica (só quando um
#                                          resultado deve mudar; o porquê vai no commit)
#   scripts/saidas-douradas.sh --conferir  compila a versão básica (-DTERVO_SEM_VERSOES_CPU) e
#                                          uma -march=native e compara as duas com o dourado
# Cada versão compila só o gerador (núcleo sem Qt), na sua pasta build-dourado-*.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
dourado=testes/dourado/saidas.txt

gerar() { # pasta flags saída
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Release -DTERVO_GUI=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_CXX_FLAGS="$2" >/dev/null
  if ! cmake --build "$1" -j "$JOBS" --target gerador_dourado >"$1/compilacao.log" 2>&1; then
    cat "$1/compilacao.log" >&2
    exit 1
  fi
  "$1/testes/gerador_dourado" testes/casos >"$3"
}

if [ "${1:-}" != "--conferir" ]; then
  gerar build-dourado-basica "-DTERVO_SEM_VERSOES_CPU" "$dourado.novo"
  mv "$dourado.novo" "$dourado"
  echo "Gravado $dourado ($(grep -c '^# ' "$dourado") projetos)."
  exit 0
fi

falhou=0
for versao in basica nativa; do
  case $versao in
  basica) flags="-DTERVO_SEM_VERSOES_CPU" ;;
  nativa) flags="-march=native" ;;
  esac
  saida=build-dourado-$versao/saidas.txt
  gerar "build-dourado-$versao" "$flags" "$saida"
  if cmp -s "$saida" "$dourado"; then
    echo "saídas douradas: versão $versao ($flags) igual ao dourado"
  else
    echo "saídas douradas: a versão $versao ($flags) difere do dourado:" >&2
    # Os projetos cujo resultado mudou (a linha do nome precede a do JSON).
    awk 'NR == FNR { a[FNR] = $0; next } $0 != a[FNR] { print "  " (/^# / ? $0 : nome) } { if (/^# /) nome = $0 }' \
      "$dourado" "$saida" | sort -u | head -50 >&2
    falhou=1
  fi
done
exit $falhou
