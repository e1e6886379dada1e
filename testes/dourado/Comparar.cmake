# Roda o gerador das saídas douradas e compara o que ele escreve com o arquivo guardado.
execute_process(COMMAND ${GERADOR} ${CASOS} OUTPUT_FILE ${SAIDA} RESULT_VARIABLE codigo)
if(NOT codigo EQUAL 0)
  message(FATAL_ERROR "O gerador das saídas douradas terminou com ${codigo}.")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SAIDA} ${DOURADO} RESULT_VARIABLE diferente)
if(NOT diferente EQUAL 0)
  message(FATAL_ERROR "As saídas mudaram: compare ${SAIDA} com ${DOURADO} (diff). "
                      "Só um resultado que deve mudar, com o porquê no commit, regrava o dourado "
                      "(scripts/saidas-douradas.sh).")
endif()
