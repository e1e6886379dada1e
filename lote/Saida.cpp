#include "lote/Saida.h"

#include <ostream>

#include "arquivos/ArquivoTexto.h"

namespace tervo {

bool SaidaPadrao(const std::string& caminho) {
    return caminho == "-";
}

std::string GravarSaidaLote(const std::string& caminho, const std::string& bytes, std::ostream& padrao) {
    if (!SaidaPadrao(caminho)) return GravarAtomico(caminho, bytes);
    padrao.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    padrao.flush();
    if (!padrao) return "Não foi possível escrever na saída padrão.";
    return "";
}

} // namespace tervo
