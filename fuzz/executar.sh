#!/usr/bin/env bash
# Roda os alvos de fuzzing ao mesmo tempo, cada um por um tempo limitado, sobre o corpus
# semente (fuzz/corpus) e as entradas de regressão (fuzz/regressao), que são repassadas
# antes de qualquer mutação. Uma queda, travamento (mais de 10 s numa entrada), vazamento
# ou aviso dos sanitizers falha a execução e a entrada fica guardada para virar regressão.
# Uso: fuzz/executar.sh PASTA_BUILD [SEGUNDOS]
set -euo pipefail
build=$1
segundos=${2:-30}
raiz=$(cd "$(dirname "$0")" && pwd)
alvos=(fuzz_projeto fuzz_configuracoes fuzz_texto1252 fuzz_recentes fuzz_faixa fuzz_ajuda)
trabalho=$(mktemp -d /tmp/tervo-fuzz.XXXXXX)

for alvo in "${alvos[@]}"; do
  # Cópia do corpus: o libFuzzer acrescenta ao corpus as entradas novas que achar.
  mkdir -p "$trabalho/$alvo/corpus"
  cp "$raiz"/corpus/* "$trabalho/$alvo/corpus/"
  chmod -R u+w "$trabalho/$alvo/corpus"
  ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz/$alvo" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$trabalho/$alvo/" -print_final_stats=1 \
    "$trabalho/$alvo/corpus" "$raiz/regressao" >"$trabalho/$alvo/log" 2>&1 &
  echo $! >"$trabalho/$alvo/pid"
done

falhou=0
for alvo in "${alvos[@]}"; do
  if wait "$(cat "$trabalho/$alvo/pid")"; then
    execucoes=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$trabalho/$alvo/log" | grep -o '[0-9]*$' || echo '?')
    tempo=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$trabalho/$alvo/log" | grep -o 'in [0-9]*' | grep -o '[0-9]*' || echo '?')
    echo "$alvo: $execucoes execuções em $tempo s, nenhuma falha"
  else
    echo "$alvo: FALHOU"
    tail -n 40 "$trabalho/$alvo/log"
    ls "$trabalho/$alvo"/crash-* "$trabalho/$alvo"/leak-* "$trabalho/$alvo"/timeout-* "$trabalho/$alvo"/oom-* 2>/dev/null || true
    falhou=1
  fi
done
if [ "$falhou" = 0 ]; then rm -rf "$trabalho"; else echo "Entradas e registros em $trabalho"; fi
exit $falhou
