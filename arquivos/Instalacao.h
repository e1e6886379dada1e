#pragma once
// Os dados que acompanham o programa instalado (cmake --install, o pacote .deb): as
// configurações padrão, as figuras, o manual e os exemplos, em share/tervo ao lado do bin/ do
// executável. A pasta de trabalho continua mandando nos seus arquivos: um arquivo dela vale
// sempre; só o que falta nela é lido dos dados instalados, e nada é gravado lá.
#include <string>

namespace tervo {

// A pasta dos dados instalados (absoluta), ou "" quando o executável roda de uma pasta de
// build (sem share/tervo ao lado).
std::string PastaDadosInstalados();

// A subpasta `nome` ("figuras", "ajuda", "exemplos"...) da pasta de trabalho, sem distinção de
// maiúsculas; sem ela, a dos dados instalados; sem nenhuma das duas, "".
std::string PastaDeRecursos(const std::string& pastaInicial, const std::string& nome);

// O arquivo `nome` de config/ para ler: o da pasta de trabalho, quando existe; senão o padrão
// instalado, quando existe; senão o caminho na pasta de trabalho (o das mensagens e o da
// gravação, que é sempre na pasta de trabalho).
std::string CaminhoConfiguracaoLeitura(const std::string& pastaInicial, const std::string& nome);

} // namespace tervo
