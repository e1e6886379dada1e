// O leitor de projetos recebe bytes quaisquer: responde com uma mensagem que nomeia a
// linha ou com um projeto, nunca cai. Um projeto aceito tem a seção em centímetros
// preenchida, é regravável e relido dá o mesmo texto.
#include <cmath>
#include <cstdint>
#include <string>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/Configuracoes.h"
#include "fuzz/Propriedades.h"

using namespace tervo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    static const std::vector<TSolo> solos = {TSolo{"Solo Padrão", "18,00", "30"},
                                             TSolo{"Argila", "19,00", "25"}};
    const std::string bytes(reinterpret_cast<const char*>(dados), n);
    const TProjeto base;
    const TLeituraProjeto lido = InterpretarProjeto(bytes, base, solos);
    if (!lido.ok) {
        if (!MensagemApresentavel(lido.mensagem) || lido.linha < 1) __builtin_trap();
        if (lido.mensagem.rfind("Linha " + std::to_string(lido.linha) + ":", 0) != 0) __builtin_trap();
        return 0;
    }
    const TGeometriaCm& s = lido.projeto.secao;
    for (const double v : {s.bl, s.hl, s.mh, s.mv, s.hp, s.hb})
        if (!std::isfinite(v) || v < 0) __builtin_trap();
    if (!(s.bl > 0 && s.hl > 0 && s.hp >= 15 && s.hb >= 15)) __builtin_trap();
    const std::string texto = TextoProjeto(lido.projeto, lido.posicoes);
    const TLeituraProjeto relido = InterpretarProjeto(texto, base, solos);
    if (!relido.ok || TextoProjeto(relido.projeto, relido.posicoes) != texto) __builtin_trap();
    return 0;
}
