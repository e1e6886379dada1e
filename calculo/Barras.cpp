// Verificação da área mínima por espessura, escolha das barras e áreas existentes.
#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"

namespace tervo {

namespace {
constexpr double espacamentoMinimo = 5.0, espacamentoMaximo = 34.0;

bool EspacamentoAceito(int n) {
    if (n <= 0) return false; // nenhuma barra: tratado como espaçamento fora dos limites
    const double s = Arredondar(100.0 / n, 2);
    return s >= espacamentoMinimo && s <= espacamentoMaximo;
}

// Texto de uma opção: "7 d8,0 c=415cm  -  " seguido dos pedaços do final ("(", "3,5",
// "% abaixo)"). `comprimento` é o " c=415cm  -  " do grupo, o mesmo para todas as opções dele.
std::string TextoOpcao(int n, const char* diametro, const std::string& comprimento,
                       std::initializer_list<std::string_view> final) {
    char numero[16];
    const auto fim = std::to_chars(numero, numero + sizeof numero, n).ptr;
    const size_t nd = std::strlen(diametro);
    size_t tamanho = static_cast<size_t>(fim - numero) + 2 + nd + comprimento.size();
    for (std::string_view f : final)
        tamanho += f.size();
    std::string s;
    s.reserve(tamanho);
    s.append(numero, fim);
    s += " d";
    s.append(diametro, nd);
    s += comprimento;
    for (std::string_view f : final)
        s += f;
    return s;
}

std::string TextoComprimento(double L) {
    return " c=" + FormatarNumero(L, 0) + "cm  -  ";
}
} // namespace

void TDimensionador::VerificarAreaMinima() {
    const TGeometria g = Geometria();
    const TMateriais mat = Materiais();
    auto elevar = [&](int grupo, double minima) {
        if (dim_.totalGrupo[grupo] < minima) dim_.asGrupo[grupo] = minima - dim_.telaGrupo[grupo];
    };
    const double parede = AreaMinima(g.hp, mat);
    elevar(grupoFE, parede);
    elevar(grupoFI, parede);
    // Na quina a espessura de referência é a face da mísula: sem mísula não há mínima.
    const double quina = AreaMinima(std::sqrt(g.mh * g.mh + g.mv * g.mv), mat);
    elevar(grupoQE, quina);
    elevar(grupoQI, quina);
    const double base = AreaMinima(g.hb, mat);
    elevar(grupoBE, base);
    elevar(grupoBI, base);
    dim_.areaMinimaGrupo = {0, parede, parede, quina, quina, base, base};
    sequencia_.passo = sequencia_.passo == 1 ? 2 : 0;
}

void TDimensionador::EscolherBarras() {
    const TGeometria g = Geometria();
    const double cl = g.c + 0.5;
    const double varAbaixo = entradas_.varAbaixo;
    const double varAcima = entradas_.varAcima;
    const double ancoragemParede = g.hp + g.mh + 30.0 - cl;
    const double ancoragemBase = g.hb + g.mv + 30.0 - cl;

    // Comprimento das barras [grupo]: opções abaixo/acima e opção mínima.
    const std::array<double, 7> comprimento = {0,
                                               g.hl + g.hb - 2 * cl,
                                               g.hl,
                                               ancoragemParede + ancoragemBase,
                                               std::sqrt(g.mh * g.mh + g.mv * g.mv) + 1.4142 * (g.hb - cl) +
                                                   30.0 + 1.4142 * (g.hp - cl),
                                               g.bl + 2 * g.hp - 2 * cl,
                                               g.bl + 2 * cl};
    std::array<double, 7> comprimentoMinima = comprimento;
    comprimentoMinima[grupoFE] += ancoragemParede;
    comprimentoMinima[grupoBE] += 2 * ancoragemBase;

    // As opções de um grupo com a área As; `sem` quando não há nenhuma.
    auto montar = [&](int gr, double As, bool& sem) {
        std::vector<std::string> opcoes;
        if (As <= 0) {
            opcoes.push_back(textoSemBarras);
        } else {
            opcoes.reserve(tabelaBarras.size() - 1);
            std::string textoComprimento; // só quando alguma opção o usa
            auto opcao = [&](int n, size_t b, double p, const char* lado) {
                if (textoComprimento.empty()) textoComprimento = TextoComprimento(comprimento[gr]);
                opcoes.push_back(TextoOpcao(n, tabelaBarras[b].diametroTexto, textoComprimento,
                                            {"(", FormatarCurto(p), lado}));
            };
            for (size_t b = 1; b < tabelaBarras.size(); ++b) {
                const double a = tabelaBarras[b].areaBarra;
                int n = static_cast<int>(As / a);
                double p = Arredondar((1.0 - n * a / As) * 100.0, 2);
                if (p <= varAbaixo && EspacamentoAceito(n)) {
                    opcao(n, b, p, "% abaixo)");
                    continue;
                }
                ++n;
                p = Arredondar((n * a / As - 1.0) * 100.0, 2);
                if (p <= varAcima && EspacamentoAceito(n)) opcao(n, b, p, "% acima)");
            }
            if (opcoes.empty()) {
                const double a63 = tabelaBarras[1].areaBarra;
                int n = 0;
                for (int k = 3; k <= 5 && n == 0; ++k)
                    if (k * a63 >= As) n = k;
                if (n > 0)
                    opcoes.push_back(
                        TextoOpcao(n, "6,3", TextoComprimento(comprimentoMinima[gr]), {"minima"}));
                else
                    sem = true; // mais que cinco barras de 6,3 mm: ver abaixo
            }
        }
        return opcoes;
    };
    bool semOpcao = false;
    for (int gr = 1; gr <= nGrupos; ++gr) {
        const double As = dim_.asGrupo[gr];
        bool sem = false;
        std::vector<std::string> opcoes;
        if (solucoes_) {
            // Só dependem do grupo e da área (o resto é do projeto): a busca pela norma guarda
            // as que já fez.
            auto [it, nova] = solucoes_->opcoes.try_emplace({gr, std::bit_cast<std::uint64_t>(As)});
            if (nova) it->second.opcoes = montar(gr, As, it->second.semOpcao);
            opcoes = it->second.opcoes;
            sem = it->second.semOpcao;
        } else {
            opcoes = montar(gr, As, sem);
        }
        semOpcao = semOpcao || sem;
        dim_.opcoesBarras[static_cast<size_t>(gr)] = opcoes;
        TListaBarras& lista = escolhas_.barras(gr);
        lista.opcoes = std::move(opcoes);
        lista.selecionado = lista.opcoes.empty() ? -1 : 0;
    }
    // Um grupo sem opção nas variações dadas e com área acima de cinco barras de 6,3 mm não
    // tem arranjo honesto a oferecer: mais barras finas passariam do espaçamento que as
    // outras opções respeitam. O usuário é avisado do que fazer e o cálculo para.
    if (semOpcao)
        Falhar({"Problema na escolha das barras de aço", "Aumente a variação para cálculo das barras"});
    if (sequencia_.passo == 2 && !semOpcao && sequencia_.telas == TelasEscolhidas())
        GuardarSequencia(3);
    else
        sequencia_.passo = 0;
}

void TDimensionador::AreasExistentes() {
    const double aFE = AreaTelaEscolhida(&TEscolhas::CTelFE), aFI = AreaTelaEscolhida(&TEscolhas::CTelFI);
    const double aBE = AreaTelaEscolhida(&TEscolhas::CTelBE), aBI = AreaTelaEscolhida(&TEscolhas::CTelBI);
    // Uma lista de barras sem seleção não tem texto: conta como sem barras.
    auto barras = [&](int g) { return AreaOpcaoBarras(escolhas_.barras(g).textoEscolhido()); };
    const double bFE = barras(grupoFE), bFI = barras(grupoFI), bQE = barras(grupoQE);
    const double bBE = barras(grupoBE), bBI = barras(grupoBI);
    dim_.asQuinaFlancoExt = aFE + bFE + aBE + bQE;
    dim_.asQuinaBaseExt = aBE + bBE + aFE + bQE;
    dim_.asFlancoInt = aFI + bFI;
    dim_.asBaseInt = aBI + bBI;
    dim_.asBaseExt = aBE + bBE;
}

} // namespace tervo
