// O leitor de projetos recebe bytes quaisquer: deve responder com uma mensagem ou um
// projeto, nunca cair. Um projeto aceito tem de ser regravável e relido igual.
#include <cstdint>
#include <string>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/Configuracoes.h"

using namespace tervo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    static const std::vector<TSolo> solos = {TSolo{"Solo Padrão", "18,00", "30"}, TSolo{"Argila", "19,00", "25"}};
    const std::string bytes(reinterpret_cast<const char*>(dados), n);
    const TProjeto base;
    TLeituraProjeto lido = InterpretarProjeto(bytes, base, solos);
    if (!lido.ok) {
        if (lido.mensagem.empty()) __builtin_trap();
        return 0;
    }
    const std::string texto = TextoProjeto(lido.projeto, lido.posicoes);
    TLeituraProjeto relido = InterpretarProjeto(texto, base, solos);
    if (!relido.ok || TextoProjeto(relido.projeto, relido.posicoes) != texto) __builtin_trap();
    return 0;
}
