// O leitor das faixas do catálogo ("início:fim:passo", vírgula decimal) recebe textos
// quaisquer: ou a mensagem que recusa, ou uma faixa finita, crescente, com passo de pelo
// menos o mínimo, cujos valores são poucos, finitos e em ordem.
#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/Propriedades.h"
#include "lote/Catalogo.h"

using namespace tervo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    if (n > 4096) return 0; // um argumento de linha de comando, não um arquivo
    const std::string texto(reinterpret_cast<const char*>(dados), n);
    for (const auto& [minimo, unidade] : {std::pair<double, const char*>{passoMinimoMedida, "m"},
                                          std::pair<double, const char*>{passoMinimoEspessura, "cm"},
                                          std::pair<double, const char*>{0, ""}}) {
        std::string erro;
        const std::optional<TFaixa> f = LerFaixa(texto, erro, minimo, unidade);
        if (!f) {
            // A mensagem repete o texto digitado; o que se confere é que ela existe.
            if (erro.empty()) __builtin_trap();
            continue;
        }
        if (!std::isfinite(f->inicio) || !std::isfinite(f->fim) || !std::isfinite(f->passo)) __builtin_trap();
        if (!(f->passo > 0) || f->fim < f->inicio || f->passo < minimo - 1e-9) __builtin_trap();
        const std::vector<double> v = f->Valores();
        if (v.size() > 10001) __builtin_trap();
        for (size_t k = 0; k < v.size(); ++k)
            if (!std::isfinite(v[k]) || (k > 0 && !(v[k] > v[k - 1]))) __builtin_trap();
    }
    return 0;
}
