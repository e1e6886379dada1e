# Copia as configurações padrão para a pasta de trabalho, sem sobrescrever um arquivo que
# já exista lá (o usuário pode tê-lo alterado pelo programa).
file(MAKE_DIRECTORY ${DESTINO})
file(GLOB arquivos ${ORIGEM}/*)
foreach(a ${arquivos})
  get_filename_component(nome ${a} NAME)
  if(NOT EXISTS ${DESTINO}/${nome})
    file(COPY ${a} DESTINATION ${DESTINO})
  endif()
endforeach()
