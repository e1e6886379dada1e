// Ponta a ponta: "tervo-lote calcular ARQ.tvo --json" sobre os projetos de exemplo,
// comparado com os resultados calculados à parte (casos/*.json), com as tolerâncias
// do README dos casos.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "arquivos/ArquivoTexto.h"
#include "comum/Exemplos.h"
#include "lote/Lote.h"

using namespace tervo;
using json::Valor;
namespace fs = std::filesystem;

namespace {

// Tolerância de cada chave de primeiro nível: geometria e cargas 1e-9 relativo; esforços
// 1e-7 relativo mais 1e-5 absoluto (o içamento sobre apoios de penalidade deixa
// resíduos onde o exato é zero); reações, guardadas com 4 casas, 1,5e-4.
struct Tolerancia {
    double relativa, absoluta;
};
Tolerancia ToleranciaDe(const std::string& chave) {
    for (const char* k : {"NorI", "CorI", "MomI", "NorJ", "CorJ", "MomJ", "extremos"})
        if (chave == k) return {1e-7, 1e-5};
    if (chave == "desloc") return {1e-7, 1e-9};
    if (chave == "reacao") return {0, 1.5e-4};
    return {1e-9, 1e-12};
}

class Comparador {
  public:
    std::vector<std::string> diferencas;
    size_t extras = 0; // chaves a mais admitidas no objeto de fora (conferidas à parte)

    void Comparar(const Valor& obtido, const Valor& esperado, const std::string& caminho, Tolerancia t) {
        if (diferencas.size() > 25) return;
        if (obtido.tipo() != esperado.tipo()) return Anotar(caminho + ": tipo diferente");
        switch (esperado.tipo()) {
        case Valor::Tipo::numero:
            if (std::fabs(obtido.numero() - esperado.numero()) >
                t.absoluta + t.relativa * std::fabs(esperado.numero())) {
                std::ostringstream s;
                s.precision(17);
                s << caminho << ": " << obtido.numero() << " em vez de " << esperado.numero();
                Anotar(s.str());
            }
            break;
        case Valor::Tipo::texto:
            if (obtido.texto() != esperado.texto())
                Anotar(caminho + ": \"" + obtido.texto() + "\" em vez de \"" + esperado.texto() + "\"");
            break;
        case Valor::Tipo::booleano:
            if (obtido.booleano() != esperado.booleano()) Anotar(caminho + ": lógico diferente");
            break;
        case Valor::Tipo::nulo:
            break;
        case Valor::Tipo::lista:
            if (obtido.tamanho() != esperado.tamanho())
                return Anotar(caminho + ": " + std::to_string(obtido.tamanho()) + " itens em vez de " +
                              std::to_string(esperado.tamanho()));
            for (size_t k = 0; k < esperado.tamanho(); ++k)
                Comparar(obtido[k], esperado[k], caminho + "[" + std::to_string(k) + "]", t);
            break;
        case Valor::Tipo::objeto:
            if (obtido.tamanho() != esperado.tamanho() + (caminho.empty() ? extras : 0))
                Anotar(caminho + ": número de chaves diferente");
            for (const std::string& chave : esperado.chaves()) {
                if (!obtido.contem(chave)) {
                    Anotar(caminho + "." + chave + ": ausente");
                    continue;
                }
                Comparar(obtido[chave], esperado[chave], caminho + "." + chave,
                         caminho.empty() ? ToleranciaDe(chave) : t);
            }
        }
    }

  private:
    void Anotar(const std::string& d) { diferencas.push_back(d); }
};

struct Exemplo {
    const char* nome;
    int codigo;
};

class ExemplosLote : public ::testing::TestWithParam<Exemplo> {};

} // namespace

TEST_P(ExemplosLote, JsonIgualAoCalculadoAParte) {
    const Exemplo ex = GetParam();
    const fs::path tvo = teste::PastaExemplos() / (std::string(ex.nome) + ".tvo");
    std::string esperadoTexto;
    ASSERT_EQ(LerBytes((teste::PastaExemplos() / (std::string(ex.nome) + ".json")).string(), esperadoTexto),
              "");
    std::string erro;
    const auto esperado = json::TentarLer(esperadoTexto, erro);
    ASSERT_TRUE(esperado) << erro;

    // Pasta de trabalho sem config/: vale a lista de solos entregue, como nos exemplos.
    std::ostringstream out, err;
    const int codigo = ExecutarCalcular({tvo.string(), "--json"}, "/nonexistent", out, err);
    EXPECT_EQ(codigo, ex.codigo) << err.str();
    // A verificação complementar, última chave, fica de fora: os resultados calculados à parte não a têm.
    const std::string completo = out.str();
    const size_t nova = completo.rfind(", \"verificacaoNormativa\": [");
    ASSERT_NE(nova, std::string::npos);
    const std::string texto = completo.substr(0, nova) + "}\n";
    const auto obtido = json::TentarLer(texto, erro);
    ASSERT_TRUE(obtido) << erro;

    // As mesmas chaves, na mesma ordem, mais o resíduo de equilíbrio por caso depois de nIteracoes
    // (os resultados calculados à parte não o trazem).
    std::vector<std::string> chaves = esperado->chaves();
    const auto it = std::find(chaves.begin(), chaves.end(), "nIteracoes");
    ASSERT_NE(it, chaves.end());
    chaves.insert(it + 1, "residuo");
    EXPECT_EQ(obtido->chaves(), chaves);
    const json::Valor& residuo = (*obtido)["residuo"];
    ASSERT_EQ(residuo.tamanho(), static_cast<size_t>((*esperado)["nCasos"].inteiro()));
    for (const json::Valor& r : residuo.itens()) {
        EXPECT_GE(r.numero(), 0.0);
        EXPECT_LT(r.numero(), 1e-8);
    }

    Comparador c;
    c.extras = 1; // o resíduo
    c.Comparar(*obtido, *esperado, "", {1e-9, 1e-12});
    std::string todas;
    for (const auto& d : c.diferencas)
        todas += "  " + d + "\n";
    EXPECT_TRUE(c.diferencas.empty()) << todas;

    // O resumo legível do mesmo projeto diz o resultado e sai com o mesmo código.
    std::ostringstream resumo, err2;
    EXPECT_EQ(ExecutarCalcular({tvo.string()}, "/nonexistent", resumo, err2), ex.codigo);
    EXPECT_NE(resumo.str().find((*esperado)["status"].texto()), std::string::npos);
    EXPECT_NE(resumo.str().find("Esforços extremos"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Casos, ExemplosLote,
                         ::testing::Values(Exemplo{"exemplo_veiculo_agua", 0},
                                           Exemplo{"exemplo_secao_variavel", 0},
                                           Exemplo{"exemplo_falha_cortante", 1}),
                         [](const auto& info) { return std::string(info.param.nome); });
