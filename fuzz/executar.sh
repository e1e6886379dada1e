#!/usr/bin/env bash
# Roda cada alvo de fuzzing por um tempo limitado sobre o corpus semente.
# Uso: fuzz/executar.sh PASTA_BUILD SEGUNDOS
set -euo pipefail
build=$1
segundos=${2:-30}
raiz=$(cd "$(dirname "$0")" && pwd)
falhou=0
for alvo in fuzz_projeto fuzz_configuracoes fuzz_texto1252; do
  trabalho=$(mktemp -d)
  cp -r "$raiz/corpus/." "$trabalho/" 2>/dev/null || true
  [ -d "$raiz/regressao" ] && cp -r "$raiz/regressao/." "$trabalho/" 2>/dev/null || true
  echo "== $alvo ($segundos s)"
  if ! ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/$alvo" -max_total_time="$segundos" -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="$trabalho/" -print_final_stats=1 "$trabalho" 2>"$trabalho/log"; then
    tail -n 40 "$trabalho/log"
    echo "Falha em $alvo; entradas em $trabalho"
    falhou=1
  else
    grep -E 'stat::number_of_executed_units|Done' "$trabalho/log" | tail -n 2
    rm -rf "$trabalho"
  fi
done
exit $falhou
