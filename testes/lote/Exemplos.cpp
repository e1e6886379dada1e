// Ponta a ponta: "tervo-lote calcular ARQ.tvo --json" sobre os projetos de exemplo,
// comparado com os resultados calculados à parte (casos/*.json), com as tolerâncias
// do README dos casos.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "arquivos/ArquivoTexto.h"
#include "comum/Json.h"
#include "lote/Lote.h"

using namespace tervo;
using tervo::teste::JValor;
using tervo::teste::LeitorJson;
namespace fs = std::filesystem;

namespace {

fs::path PastaCasos() {
    const char* c = std::getenv("TERVO_CASOS");
    return c ? fs::path(c) : fs::path("/work/shared/casos");
}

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

    void Comparar(const JValor& obtido, const JValor& esperado, const std::string& caminho, Tolerancia t) {
        if (diferencas.size() > 25) return;
        if (obtido.tipo != esperado.tipo) return Anotar(caminho + ": tipo diferente");
        switch (esperado.tipo) {
        case JValor::numero:
            if (std::fabs(obtido.n - esperado.n) > t.absoluta + t.relativa * std::fabs(esperado.n)) {
                std::ostringstream s;
                s.precision(17);
                s << caminho << ": " << obtido.n << " em vez de " << esperado.n;
                Anotar(s.str());
            }
            break;
        case JValor::texto:
            if (obtido.s != esperado.s)
                Anotar(caminho + ": \"" + obtido.s + "\" em vez de \"" + esperado.s + "\"");
            break;
        case JValor::logico:
            if (obtido.b != esperado.b) Anotar(caminho + ": lógico diferente");
            break;
        case JValor::nulo:
            break;
        case JValor::lista:
            if (obtido.itens.size() != esperado.itens.size())
                return Anotar(caminho + ": " + std::to_string(obtido.itens.size()) + " itens em vez de " +
                              std::to_string(esperado.itens.size()));
            for (size_t k = 0; k < esperado.itens.size(); ++k)
                Comparar(obtido.itens[k], esperado.itens[k], caminho + "[" + std::to_string(k) + "]", t);
            break;
        case JValor::objeto:
            if (obtido.campos.size() != esperado.campos.size())
                Anotar(caminho + ": número de chaves diferente");
            for (const auto& [chave, valor] : esperado.campos) {
                const JValor* o = obtido[chave];
                if (!o) {
                    Anotar(caminho + "." + chave + ": ausente");
                    continue;
                }
                Comparar(*o, valor, caminho + "." + chave, caminho.empty() ? ToleranciaDe(chave) : t);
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
    const fs::path tvo = PastaCasos() / (std::string(ex.nome) + ".tvo");
    std::string esperadoTexto;
    ASSERT_EQ(LerBytes((PastaCasos() / (std::string(ex.nome) + ".json")).string(), esperadoTexto), "");
    LeitorJson le(esperadoTexto);
    const auto esperado = le.Ler();
    ASSERT_TRUE(esperado) << le.erro;

    // Pasta de trabalho sem config/: vale a lista de solos entregue, como nos exemplos.
    std::ostringstream out, err;
    const int codigo = ExecutarCalcular({tvo.string(), "--json"}, "/nonexistent", out, err);
    EXPECT_EQ(codigo, ex.codigo) << err.str();
    const std::string texto = out.str();
    LeitorJson lo(texto);
    const auto obtido = lo.Ler();
    ASSERT_TRUE(obtido) << lo.erro;

    // As mesmas chaves, na mesma ordem.
    ASSERT_EQ(obtido->campos.size(), esperado->campos.size());
    for (size_t k = 0; k < esperado->campos.size(); ++k)
        EXPECT_EQ(obtido->campos[k].first, esperado->campos[k].first);

    Comparador c;
    c.Comparar(*obtido, *esperado, "", {1e-9, 1e-12});
    std::string todas;
    for (const auto& d : c.diferencas)
        todas += "  " + d + "\n";
    EXPECT_TRUE(c.diferencas.empty()) << todas;

    // O resumo legível do mesmo projeto diz o resultado e sai com o mesmo código.
    std::ostringstream resumo, err2;
    EXPECT_EQ(ExecutarCalcular({tvo.string()}, "/nonexistent", resumo, err2), ex.codigo);
    EXPECT_NE(resumo.str().find((*esperado)["status"]->s), std::string::npos);
    EXPECT_NE(resumo.str().find("Esforços extremos"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Casos, ExemplosLote,
                         ::testing::Values(Exemplo{"exemplo_veiculo_agua", 0},
                                           Exemplo{"exemplo_secao_variavel", 0},
                                           Exemplo{"exemplo_falha_cortante", 1}),
                         [](const auto& info) { return std::string(info.param.nome); });
