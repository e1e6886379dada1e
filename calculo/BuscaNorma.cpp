#include "calculo/BuscaNorma.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <queue>
#include <tuple>
#include <unordered_map>

#include "calculo/Custo.h"
#include "calculo/Dimensionador.h"
#include "calculo/Numero.h"
#include "calculo/Progresso.h"
#include "calculo/Sessao.h"
#include "calculo/Validacao.h"

namespace tervo {

const char* const textoModoCriterios = "Critérios do programa";
const char* const textoModoNorma = "NBR 6118 (todas as verificações)";
const char* const textoEtapaNorma = "Escolhendo armaduras pela NBR 6118";

bool LinhaExigida(const TLinhaNorma& l) {
    return !(std::isnan(l.solicitante) && std::isnan(l.resistente));
}

int FaceDaLinha(const TLinhaNorma& l) {
    if (l.local.find("face externa") != std::string::npos) return 0;
    if (l.local.find("face interna") != std::string::npos) return 1;
    return -1;
}

bool AtendeNorma(const TVerificacaoNormativa& v, int face) {
    if (!v.executada) return false;
    for (const TLinhaNorma& l : v.linhas) {
        if (l.atende || !LinhaExigida(l)) continue;
        const int f = FaceDaLinha(l);
        if (face == 2 || f < 0 || f == face) return false;
    }
    return true;
}

namespace {

// Os grupos cujo aço a linha lê: pela seção que o lugar nomeia e pela face.
std::vector<int> GruposDaLinha(const TLinhaNorma& l) {
    const int f = FaceDaLinha(l);
    auto secao = [&](const char* s) { return l.local.find(s) != std::string::npos; };
    std::vector<int> ext, inte;
    if (secao("(an1"))
        ext = {grupoFE}, inte = {grupoFI};
    else if (secao("(an2"))
        ext = {grupoFE, grupoQE}, inte = {grupoFI};
    else if (secao("(an3"))
        ext = {grupoQE}, inte = {grupoQI};
    else if (secao("(an4"))
        ext = {grupoBE, grupoQE}, inte = {grupoBI};
    else if (secao("(an5"))
        ext = {grupoBE}, inte = {grupoBI};
    else if (secao("Parede"))
        ext = {grupoFE, grupoQE}, inte = {grupoFI};
    else if (secao("Base"))
        ext = {grupoBE, grupoQE}, inte = {grupoBI};
    std::vector<int> r;
    if (f != 1) r.insert(r.end(), ext.begin(), ext.end());
    if (f != 0) r.insert(r.end(), inte.begin(), inte.end());
    return r;
}

} // namespace

std::array<TLinhaGoverna, 7> LinhasQueGovernam(const TVerificacaoNormativa& v) {
    std::array<TLinhaGoverna, 7> r{};
    auto considerar = [](TLinhaGoverna& g, const TLinhaNorma& l, double razao) {
        // Uma linha que não atende governa sempre sobre as que atendem.
        const bool melhor = !g.existe || (!l.atende && g.atende) ||
                            (l.atende == g.atende && (razao > g.razao || std::isnan(g.razao)));
        if (!melhor) return;
        g.existe = true;
        g.item = l.item;
        g.local = l.local;
        g.itemNorma = l.itemNorma;
        g.razao = razao;
        g.atende = l.atende;
    };
    for (const TLinhaNorma& l : v.linhas) {
        if (!LinhaExigida(l)) continue;
        double razao = l.razao();
        if (std::isnan(razao)) razao = l.atende ? 0.0 : std::numeric_limits<double>::infinity();
        // A armadura mínima compara a exigida com a existente: a razão é exigida/existente.
        considerar(r[0], l, razao);
        for (int g : GruposDaLinha(l))
            considerar(r[static_cast<size_t>(g)], l, razao);
    }
    return r;
}

std::string TextoGoverna(const TLinhaGoverna& g) {
    if (!g.existe) return "";
    const std::string razao = std::isfinite(g.razao) ? FormatarNumero(g.razao, 2) : std::string("∞");
    return g.item + ", " + g.local + ": razão " + razao;
}

namespace {

// As listas de telas na ordem FE FI BE BI, e os grupos de barras de cada face.
const std::array<TListaTela TEscolhas::*, 4> listasTelas = {&TEscolhas::CTelFE, &TEscolhas::CTelFI,
                                                            &TEscolhas::CTelBE, &TEscolhas::CTelBI};
const std::array<int, 3> gruposDaFace[2] = {{grupoFE, grupoQE, grupoBE}, {grupoFI, grupoQI, grupoBI}};

// Uma escolha das barras de uma face: a posição em cada uma das três listas dela.
struct TTrio {
    std::array<int, 3> posicao{};
    double custo = 0;
};

class TBusca {
  public:
    TBusca(const TEntradas& p, TModelo& m, const TDimensionamento& dim, const TEscolhas& escolhas,
           const TOpcoesBusca& opcoes)
        : p_(p), m_(m), dimBase_(dim), escolhasBase_(escolhas), preparo_(PrepararNormaNBR6118(p, m, false)),
          tentativaNaProva_(opcoes.tentativa) {
        for (int i = 0; i < static_cast<int>(catalogoTelas.size()); ++i)
            if (opcoes.telas.empty() || std::count(opcoes.telas.begin(), opcoes.telas.end(), i))
                telas_.push_back(i);
        const double l = p.comprimentoPeca;
        gamaAco_ = p.gamaAco;
        comprimentoPeca_ = l;
        precoCA50_ = p.precoCA50;
        const double precoCA60 = p.precoCA60;
        const TComprimentosTelas ct = ComprimentosTelas(p);
        const std::array<int, 4> comprimento = {ct.FE, ct.FI, ct.BE, ct.BI};
        const std::array<double, 4> vezes = {2, 2, 1, 1};
        for (size_t k = 0; k < 4; ++k)
            for (size_t t = 0; t < telas_.size(); ++t)
                custoTela_[k].push_back(PesoTelaPorArea(telas_[t]) * 1e-4 * comprimento[k] * l * precoCA60 *
                                        vezes[k]);

        // Para o limite inferior das barras sem dimensionar: a área de barras de um grupo é
        // pelo menos a mínima menos a das telas dele, e as opções abaixo dela ficam no
        // máximo varAbaixo abaixo (arredondada a duas casas), com o comprimento das opções
        // (a mínima é mais longa). Peso = área (cm²/m) · L · ℓ · γ / 10⁶.
        const TMateriais mat = TMateriais::De(p);
        const TGeometriaCm& g = p.secao;
        const double parede = TDimensionador::AreaMinima(g.hp, mat);
        const double quina = TDimensionador::AreaMinima(std::sqrt(g.mh * g.mh + g.mv * g.mv), mat);
        const double base = TDimensionador::AreaMinima(g.hb, mat);
        minimaGrupo_ = {0, parede, parede, quina, quina, base, base};
        const double cl = p.cobrimento + 0.5;
        const std::array<double, 7> L = {0,
                                         g.hl + g.hb - 2 * cl,
                                         g.hl,
                                         (g.hp + g.mh + 30.0 - cl) + (g.hb + g.mv + 30.0 - cl),
                                         std::sqrt(g.mh * g.mh + g.mv * g.mv) + 1.4142 * (g.hb - cl) + 30.0 +
                                             1.4142 * (g.hp - cl),
                                         g.bl + 2 * g.hp - 2 * cl,
                                         g.bl + 2 * cl};
        const double abaixo = std::clamp(p.varAbaixo + 0.01, 0.0, 100.0);
        for (int gr = 1; gr <= nGrupos; ++gr) {
            const double vezesBarra = gr == grupoBE || gr == grupoBI ? 1.0 : 2.0;
            custoPorArea_[static_cast<size_t>(gr)] =
                std::max(0.0, (1.0 - abaixo / 100.0) * L[static_cast<size_t>(gr)] * l * gamaAco_ / 1e6 *
                                  precoCA50_ * vezesBarra) *
                0.999999;
        }
    }

    TResultadoBusca Executar();

    // A escolha de menor custo, quando há.
    TDimensionamento dimMelhor;
    TEscolhas escolhasMelhor;

  private:
    double CustoBarras(int grupo, const std::string& opcao) const {
        const double vezes = grupo == grupoBE || grupo == grupoBI ? 1.0 : 2.0;
        return PesoBarras(opcao, comprimentoPeca_, gamaAco_) * precoCA50_ * vezes;
    }
    // Flexão, mínima e barras com as telas de `t` (posições em telas_); false quando param.
    bool Dimensionar(const std::array<int, 4>& t, TDimensionamento& dim, TEscolhas& e) {
        for (size_t k = 0; k < 4; ++k)
            (e.*listasTelas[k]).selecionado = telas_[static_cast<size_t>(t[k])];
        ProgressoMudo mudo;
        TDimensionador d(p_, m_, dim, e, mudo);
        d.GuardarSolucoes(&solucoes_);
        m_.processamentoInterrompido = false;
        d.DimensionarFlexao();
        if (!m_.processamentoInterrompido) d.VerificarAreaMinima();
        if (!m_.processamentoInterrompido) d.EscolherBarras();
        const bool ok = !m_.processamentoInterrompido;
        m_.processamentoInterrompido = false;
        return ok;
    }
    TVerificacaoNormativa Verificar(TDimensionamento& dim, TEscolhas& e, const TTrio& ext,
                                    const TTrio& inte) {
        for (int f = 0; f < 2; ++f)
            for (size_t j = 0; j < 3; ++j)
                e.barras(gruposDaFace[f][j]).selecionado = (f == 0 ? ext : inte).posicao[j];
        (void)dim; // as áreas existentes só na escolha (a verificação lê as escolhas)
        ++resultado_.verificacoes;
        TVerificacaoNormativa v = VerificarNormaNBR6118(Servico(), e);
        Registrar(v);
        Aprender(v, e);
        return v;
    }
    // Antes da verificação inteira, as linhas dos lugares que reprovaram por último: uma
    // linha da face (ou das duas) que não atende ali reprova a face sem o resto. As linhas de
    // um lugar são as mesmas, com os mesmos valores, que a verificação inteira dá.
    bool ReprovadaNosLugaresQuentes(TEscolhas& e, const TTrio& ext, const TTrio& inte, int face) {
        for (int f = 0; f < 2; ++f)
            for (size_t j = 0; j < 3; ++j)
                e.barras(gruposDaFace[f][j]).selecionado = (f == 0 ? ext : inte).posicao[j];
        for (size_t q = 0; q < quentes_.size(); ++q) {
            ++resultado_.verificacoes;
            const TVerificacaoNormativa v = VerificarNormaNBR6118(Servico(), e, quentes_[q]);
            Aprender(v, e);
            for (const TLinhaNorma& l : v.linhas) {
                if (l.atende || !LinhaExigida(l)) continue;
                const int fl = FaceDaLinha(l);
                if (fl >= 0 && fl != face) continue;
                std::rotate(quentes_.begin(), quentes_.begin() + static_cast<std::ptrdiff_t>(q),
                            quentes_.begin() + static_cast<std::ptrdiff_t>(q) + 1);
                return true;
            }
        }
        return false;
    }
    // O lugar de uma linha que reprovou a face entra na frente dos quentes.
    void Aquecer(const TVerificacaoNormativa& v, int face) {
        for (const TLinhaNorma& l : v.linhas) {
            if (l.atende || !LinhaExigida(l) || l.secao < 1) continue;
            const int fl = FaceDaLinha(l);
            if (fl >= 0 && fl != face) continue;
            TFiltroNorma filtro;
            filtro.secao = l.secao;
            filtro.lado = l.lado;
            auto it = std::find_if(quentes_.begin(), quentes_.end(), [&](const TFiltroNorma& q) {
                return q.secao == filtro.secao && q.lado == filtro.lado;
            });
            if (it == quentes_.end()) {
                if (quentes_.size() >= 3) quentes_.pop_back();
                quentes_.insert(quentes_.begin(), filtro);
            } else {
                std::rotate(quentes_.begin(), it, it + 1);
            }
            return;
        }
    }
    // Uma linha que não atende e só lê telas e grupos sem barras decide sozinha: com as
    // mesmas telas que ela lê, nenhuma escolha de barras a faz atender. Com telas maiores nas
    // outras listas os grupos continuam sem barras (mais tela nunca pede mais barras), e ela
    // continua não atendendo: esses conjuntos saem sem dimensionar.
    void Aprender(const TVerificacaoNormativa& v, const TEscolhas& e) {
        // Todas as linhas que decidem: um conjunto descartado por uma ainda ensina as outras,
        // que cobrem outros conjuntos.
        for (const TLinhaNorma& l : v.linhas) {
            if (l.atende || !LinhaExigida(l) || l.leitura == TLinhaNorma::leituraTudo || l.secao < 1)
                continue;
            const auto chave = std::make_tuple(l.secao, l.lado, l.leitura);
            if (std::find(tentadas_.begin(), tentadas_.end(), chave) != tentadas_.end()) continue;
            bool semBarras = true;
            for (int g = 1; g <= nGrupos && semBarras; ++g)
                if (l.leitura & TLinhaNorma::leituraGrupo(g)) {
                    const auto& op = e.barras(g).opcoes;
                    semBarras = op.size() == 1 && op.front() == textoSemBarras;
                }
            const unsigned grupos = (l.leitura >> 3) & 0x7eu; // bits 1..6
            if (semBarras) {
                // Os grupos sem barras têm uma opção só: a linha decide sozinha. Valem os
                // conjuntos com as mesmas telas de que as listas dependem e, pelo "mais tela
                // nunca põe barras", os com as mesmas telas que ela lê e as outras maiores.
                tentadas_.push_back(chave);
                TDescarteOpcoes d;
                d.t = atual_;
                d.telas = l.leitura & 0xfu;
                d.grupos = grupos;
                d.linha = l;
                for (int g = 1; g <= nGrupos; ++g)
                    if (grupos >> g & 1u)
                        d.indice[static_cast<size_t>(g)] = IndiceLista(g, e.barras(g).opcoes);
                descartesOpcoes_.push_back(std::move(d));
                if (grupos & ~gruposSemTracao_) {
                    TDescarte a;
                    a.t = atual_;
                    a.iguais = l.leitura & 0xfu;
                    a.acima = (l.leitura & ~0xfu) != 0;
                    descartes_.push_back(a);
                }
                atualDescartado_ = true;
            } else {
                FalhaComTodasAsOpcoes(l, e);
            }
        }
    }
    // Uma linha que não atende e lê grupos com barras: quando, com as telas que ela lê, alguma
    // linha do mesmo lugar que só lê o mesmo que ela não atende com nenhuma combinação das
    // opções desses grupos, todo conjunto de telas com essas telas e essas mesmas listas de
    // opções falha ali, com quaisquer outras telas (nenhuma dessas linhas as lê). Exato: não
    // supõe nada do dimensionamento, só compara as listas depois dele.
    bool FalhaComTodasAsOpcoes(const TLinhaNorma& l, const TEscolhas& escolhas) {
        if (l.secao < 1) return false;
        std::vector<int> grupos;
        size_t combinacoes = 1;
        for (int g = 1; g <= nGrupos; ++g)
            if (l.leitura & TLinhaNorma::leituraGrupo(g)) {
                grupos.push_back(g);
                combinacoes *= std::max<size_t>(1, escolhas.barras(g).opcoes.size());
            }
        tentadas_.push_back(std::make_tuple(l.secao, l.lado, l.leitura));
        if (grupos.empty() || combinacoes > 64) return false;
        TEscolhas e = escolhas;
        TFiltroNorma filtro;
        filtro.secao = l.secao;
        filtro.lado = l.lado;
        // Uma ancoragem se prova pelas linhas da ancoragem (as outras só somariam linhas).
        filtro.soAncoragem = l.item == "ancoragem";
        for (size_t c = 0; c < combinacoes; ++c) {
            size_t resto = c;
            for (int g : grupos) {
                const size_t n = std::max<size_t>(1, e.barras(g).opcoes.size());
                e.barras(g).selecionado = static_cast<int>(resto % n);
                resto /= n;
            }
            ++resultado_.verificacoes;
            const TVerificacaoNormativa v =
                VerificarNormaNBR6118(filtro.soAncoragem ? preparo_ : Servico(), e, filtro);
            const bool falha = std::any_of(v.linhas.begin(), v.linhas.end(), [&](const TLinhaNorma& x) {
                return !x.atende && LinhaExigida(x) && (x.leitura & ~l.leitura) == 0;
            });
            if (!falha) return false;
        }
        TDescarteOpcoes d;
        d.t = atual_;
        d.telas = l.leitura & 0xfu;
        d.linha = l;
        for (int g : grupos)
            d.grupos |= 1u << g, d.indice[static_cast<size_t>(g)] = IndiceLista(g, escolhas.barras(g).opcoes);
        descartesOpcoes_.push_back(std::move(d));
        atualDescartado_ = true;
        return true;
    }
    // Antes de dimensionar: um descarte pelas listas de opções cobre todo conjunto com as
    // mesmas telas que a linha lê e as mesmas telas de que as listas dos grupos dela dependem
    // (dependeGrupo_): a área de um grupo é a da flexão nas seções dele, que só lê as telas
    // das duas faces da seção, elevada à mínima menos as telas do próprio grupo
    // (TDimensionador::DimensionarFlexao, VerificarAreaMinima), e as opções saem só dela
    // (EscolherBarras): as mesmas telas dão as mesmas listas. Num grupo sem tração, só as
    // telas dele.
    // Com telas diferentes daquelas de que a lista de um grupo depende, vale a lista já vista
    // num conjunto dimensionado com as mesmas telas nessas posições (listaDoConjunto_).
    bool DescartadoAntesDeDimensionar(const std::array<int, 4>& t) const {
        for (const TDescarteOpcoes& d : descartesOpcoes_) {
            bool coberto = true;
            for (size_t k = 0; k < 4 && coberto; ++k)
                coberto = !(d.telas >> k & 1u) || t[k] == d.t[k];
            for (int g = 1; g <= nGrupos && coberto; ++g) {
                if (!(d.grupos >> g & 1u)) continue;
                const unsigned depende = dependeGrupo_[static_cast<size_t>(g)];
                bool mesmas = true;
                for (size_t k = 0; k < 4 && mesmas; ++k)
                    mesmas = !(depende >> k & 1u) || t[k] == d.t[k];
                if (mesmas) continue;
                const auto& vistas = listaDoConjunto_[static_cast<size_t>(g)];
                const auto it = vistas.find(Chave(g, t));
                coberto = it != vistas.end() && it->second == d.indice[static_cast<size_t>(g)];
            }
            if (coberto) return true;
        }
        return false;
    }
    // A chave das telas de que a lista do grupo depende, em listaDoConjunto_.
    size_t Chave(int g, const std::array<int, 4>& t) const {
        const unsigned depende = dependeGrupo_[static_cast<size_t>(g)];
        size_t chave = 0;
        for (size_t k = 4; k-- > 0;)
            chave = chave * telas_.size() + ((depende >> k & 1u) ? static_cast<size_t>(t[k]) : 0);
        return chave;
    }
    // O número de uma lista de opções do grupo entre as já vistas (a nova entra no fim).
    int IndiceLista(int g, const std::vector<std::string>& opcoes) {
        auto& vistas = listasVistas_[static_cast<size_t>(g)];
        const auto it = std::find(vistas.begin(), vistas.end(), opcoes);
        if (it != vistas.end()) return static_cast<int>(it - vistas.begin());
        vistas.push_back(opcoes);
        return static_cast<int>(vistas.size()) - 1;
    }
    // As listas de um conjunto dimensionado, pelas telas de que cada uma depende.
    void Memorizar(const std::array<int, 4>& t, const TEscolhas& e) {
        for (int g = 1; g <= nGrupos; ++g) {
            auto [it, nova] = listaDoConjunto_[static_cast<size_t>(g)].try_emplace(Chave(g, t), -1);
            if (nova) it->second = IndiceLista(g, e.barras(g).opcoes);
        }
    }
    // Todo conjunto já está descartado antes de dimensionar: um descarte que não depende de
    // tela nenhuma, ou uma lista com cada tela permitida num descarte que só depende dela.
    // -1: não; 4: o descarte que não depende de tela; 0 a 3: a lista toda descartada.
    int ListaDescartada() const {
        std::array<std::vector<bool>, 4> cobertas;
        for (size_t k = 0; k < 4; ++k)
            cobertas[k].assign(telas_.size(), false);
        for (const TDescarteOpcoes& d : descartesOpcoes_) {
            const unsigned telas = Mascara(d);
            if (telas == 0) return 4;
            for (size_t k = 0; k < 4; ++k)
                if (telas == 1u << k) cobertas[k][static_cast<size_t>(d.t[k])] = true;
        }
        for (size_t k = 0; k < 4; ++k)
            if (std::all_of(permitidas_[k].begin(), permitidas_[k].end(),
                            [&](int i) { return cobertas[k][static_cast<size_t>(i)]; }))
                return static_cast<int>(k);
        return -1;
    }
    // A tela i da lista k num descarte, antes de dimensionar, que só depende dela.
    bool CobertaSozinha(int k, int i) const {
        for (const TDescarteOpcoes& d : descartesOpcoes_) {
            const unsigned telas = Mascara(d);
            if (telas == 1u << k && d.t[static_cast<size_t>(k)] == i) return true;
        }
        return false;
    }
    // As linhas dos descartes que provam que nada atende (a lista `lista` toda ou o que não
    // depende de tela), uma por verificação e lugar, na ordem das telas.
    std::vector<TLinhaNorma> LinhasDaProva(int lista) const {
        std::vector<TLinhaNorma> r;
        for (const TDescarteOpcoes& d : descartesOpcoes_) {
            const unsigned telas = Mascara(d);
            if (lista == 4 ? telas != 0 : telas != 1u << lista) continue;
            const bool repetida = std::any_of(r.begin(), r.end(), [&](const TLinhaNorma& x) {
                return x.item == d.linha.item && x.secao == d.linha.secao && x.lado == d.linha.lado;
            });
            if (!repetida) r.push_back(d.linha);
        }
        return r;
    }
    // Um conjunto de telas, já dimensionado, que um descarte pelas listas de opções cobre.
    bool DescartadoPelasOpcoes(const std::array<int, 4>& t, const TEscolhas& e) const {
        for (const TDescarteOpcoes& d : descartesOpcoes_) {
            bool coberto = true;
            for (size_t k = 0; k < 4 && coberto; ++k)
                coberto = !(d.telas >> k & 1u) || t[k] == d.t[k];
            for (int g = 1; g <= nGrupos && coberto; ++g)
                coberto = !(d.grupos >> g & 1u) ||
                          e.barras(g).opcoes ==
                              listasVistas_[static_cast<size_t>(g)]
                                           [static_cast<size_t>(d.indice[static_cast<size_t>(g)])];
            if (coberto) return true;
        }
        return false;
    }
    // Um conjunto de telas já descartado por uma linha que decide sozinha.
    bool Descartado(const std::array<int, 4>& t) const {
        for (const TDescarte& d : descartes_) {
            bool coberto = true;
            for (size_t k = 0; k < 4 && coberto; ++k)
                coberto = (d.iguais >> k & 1u) ? t[k] == d.t[k] : !d.acima || t[k] >= d.t[k];
            if (coberto) return true;
        }
        return false;
    }
    // Guarda a tentativa com menos linhas que não atendem e conta, por linha, as tentativas
    // em que ela não atendeu.
    void Registrar(const TVerificacaoNormativa& v) {
        ++tentativas_;
        int falhas = 0;
        for (const TLinhaNorma& l : v.linhas) {
            if (l.atende || !LinhaExigida(l)) continue;
            ++falhas;
            ++falhasPorLinha_[l.item + "\t" + l.itemNorma + "\t" + l.local];
        }
        if (falhas < menosFalhas_) {
            menosFalhas_ = falhas;
            melhorTentativa_ = v;
        }
    }
    // Os trios de uma face, do mais barato ao mais caro (no empate, as primeiras posições).
    std::vector<TTrio> Trios(const TEscolhas& e, int face) const {
        std::vector<TTrio> r;
        const auto& g = gruposDaFace[face];
        const auto& a = e.barras(g[0]).opcoes;
        const auto& b = e.barras(g[1]).opcoes;
        const auto& c = e.barras(g[2]).opcoes;
        for (int i = 0; i < static_cast<int>(a.size()); ++i)
            for (int j = 0; j < static_cast<int>(b.size()); ++j)
                for (int k = 0; k < static_cast<int>(c.size()); ++k)
                    r.push_back({{i, j, k},
                                 CustoBarras(g[0], a[static_cast<size_t>(i)]) +
                                     CustoBarras(g[1], b[static_cast<size_t>(j)]) +
                                     CustoBarras(g[2], c[static_cast<size_t>(k)])});
        std::stable_sort(r.begin(), r.end(),
                         [](const TTrio& x, const TTrio& y) { return x.custo < y.custo; });
        return r;
    }
    // O trio de maior área de barras em cada lista da face.
    static TTrio MaiorArea(const TEscolhas& e, int face) {
        TTrio t;
        for (size_t j = 0; j < 3; ++j) {
            const auto& op = e.barras(gruposDaFace[face][j]).opcoes;
            double maior = -1;
            for (int i = 0; i < static_cast<int>(op.size()); ++i) {
                const double a = AreaOpcaoBarras(op[static_cast<size_t>(i)]);
                if (a > maior) maior = a, t.posicao[j] = i;
            }
        }
        return t;
    }
    void AvaliarTelas(const std::array<int, 4>& t, double custoTelas);
    // Sem escolha que atenda depois de tantas verificações, a busca desiste e diz que
    // desistiu; com uma escolha, vai até o fim (a escolha é a de menor custo).
    static constexpr int limiteVerificacoes = 5000;
    bool Esgotada() const { return !std::isfinite(melhor_) && resultado_.verificacoes >= limiteVerificacoes; }

    const TEntradas& p_;
    TModelo& m_;
    const TDimensionamento& dimBase_;
    const TEscolhas& escolhasBase_;
    // Sem as análises de serviço até a primeira verificação que as lê (Servico): uma prova
    // pela ancoragem não precisa delas.
    TPreparoNorma preparo_;
    const TPreparoNorma& Servico() {
        CompletarServicoNBR6118(preparo_);
        return preparo_;
    }
    const bool tentativaNaProva_;
    TSolucoesSecao solucoes_; // os conjuntos de telas repetem as áreas de cada seção
    std::vector<int> telas_;
    std::array<std::vector<double>, 4> custoTela_;
    // As posições (em telas_) que cada lista admite: as que atendem às linhas das telas.
    std::array<std::vector<int>, 4> permitidas_;
    void FiltrarTelas();
    // Os conjuntos descartados: as listas de `iguais` (bits FE FI BE BI) nas telas de t e, com
    // `acima`, as outras em t ou acima.
    struct TDescarte {
        std::array<int, 4> t{};
        unsigned iguais = 0;
        bool acima = false;
    };
    std::vector<TDescarte> descartes_;
    // Os descartados pelas listas de opções: as telas de `telas` (bits) iguais às de t e as
    // listas dos grupos de `grupos` (bits 1..6) iguais a estas.
    struct TDescarteOpcoes {
        std::array<int, 4> t{};
        unsigned telas = 0, grupos = 0;
        std::array<int, 7> indice{}; // as listas dos grupos, em listasVistas_
        TLinhaNorma linha;           // a que não atende
    };
    std::vector<TDescarteOpcoes> descartesOpcoes_;
    std::array<std::vector<std::vector<std::string>>, 7> listasVistas_;
    std::array<std::unordered_map<size_t, int>, 7> listaDoConjunto_;
    // Os grupos (bits 1..6) cujas faces nenhum caso de cálculo traciona nas seções deles, e as
    // telas (bits FE FI BE BI) que entram na área de tela de cada grupo.
    unsigned gruposSemTracao_ = 0;
    static constexpr std::array<unsigned, 7> telasDoGrupo = {0, 1u, 2u, 1u | 4u, 0, 4u, 8u};
    // As telas de que as listas de opções de cada grupo dependem: as do próprio grupo (a
    // mínima menos elas) e, nas seções dele em que algum caso traciona a face dele, as das
    // duas faces da seção (a flexão as lê como tracionada e comprimida).
    std::array<unsigned, 7> dependeGrupo_{};
    // As telas que um descarte pede iguais, antes de dimensionar: as da linha e as de que as
    // listas dos grupos dela dependem.
    unsigned Mascara(const TDescarteOpcoes& d) const {
        unsigned telas = d.telas;
        for (int g = 1; g <= nGrupos; ++g)
            if (d.grupos >> g & 1u) telas |= dependeGrupo_[static_cast<size_t>(g)];
        return telas;
    }
    void MarcarGruposSemTracao();
    // Os lugares de cada grupo sem tração, verificados uma vez por telas do grupo: o que
    // falha ali com todas as opções descarta, antes de dimensionar, todo conjunto com as
    // mesmas telas do grupo (mesmo o que outro descarte cobriria depois de dimensionar).
    void AprenderSemTracao(const std::array<int, 4>& t, const TEscolhas& e);
    void AprenderListasSemTracao();
    std::vector<std::pair<int, std::array<int, 4>>> aprendidos_;
    std::vector<std::tuple<int, int, unsigned>> tentadas_; // as linhas já tentadas neste conjunto
    std::array<int, 4> atual_{};                           // o conjunto de telas em avaliação
    bool atualDescartado_ = false;
    std::vector<TFiltroNorma> quentes_; // os lugares que reprovaram por último
    std::array<double, 7> minimaGrupo_{}, custoPorArea_{};
    double gamaAco_ = 0, comprimentoPeca_ = 0, precoCA50_ = 0;

    TResultadoBusca resultado_;
    double melhor_ = std::numeric_limits<double>::infinity();
    int tentativas_ = 0, menosFalhas_ = std::numeric_limits<int>::max();
    TVerificacaoNormativa melhorTentativa_;
    std::map<std::string, int> falhasPorLinha_;
    std::array<std::vector<TLinhaNorma>, 4> semTela_; // a linha que nenhuma tela da lista atende
};

// As seções e a face de cada grupo, como o dimensionamento junta as áreas nos grupos, e as
// telas das duas faces de cada seção, como DimensionarFlexao as soma (bits FE FI BE BI).
const std::array<std::vector<int>, 7> secoesDoGrupo = {{{}, {1}, {1, 2}, {2, 3, 4}, {3}, {5}, {4, 5}}};
const std::array<int, 7> faceDoGrupo = {0, 0, 1, 0, 1, 0, 1};
const std::array<std::array<unsigned, 2>, 6> telasDaSecao = {
    {{0, 0}, {1u, 2u}, {1u | 4u, 2u}, {1u | 4u, 0}, {1u | 4u, 8u}, {4u, 8u}}};

// Como DimensionarFlexao: a face que o momento arredondado de um caso traciona numa seção
// recebe área; as outras não.
void TBusca::MarcarGruposSemTracao() {
    const std::array<int, 6> no = {0, m_.an1, m_.an2, m_.an3, m_.an4, m_.an5};
    gruposSemTracao_ = 0;
    for (int g = 1; g <= nGrupos; ++g) {
        const int face = faceDoGrupo[static_cast<size_t>(g)];
        unsigned depende = telasDoGrupo[static_cast<size_t>(g)];
        bool tracionado = false;
        for (int s : secoesDoGrupo[static_cast<size_t>(g)]) {
            bool esta = false;
            for (int k = 1; k <= m_.nCasos && !esta; ++k) {
                const double M = Arredondar(m_.MomI[no[static_cast<size_t>(s)]][k], 2);
                esta = M != 0 && (M > 0 ? 0 : 1) == face;
            }
            if (!esta) continue;
            tracionado = true;
            depende |= telasDaSecao[static_cast<size_t>(s)][0] | telasDaSecao[static_cast<size_t>(s)][1];
        }
        if (!tracionado) gruposSemTracao_ |= 1u << g;
        dependeGrupo_[static_cast<size_t>(g)] = depende;
    }
}

void TBusca::AprenderSemTracao(const std::array<int, 4>& t, const TEscolhas& e) {
    for (int g = 1; g <= nGrupos; ++g) {
        if (!(gruposSemTracao_ >> g & 1u)) continue;
        std::array<int, 4> proprias{-1, -1, -1, -1};
        for (size_t k = 0; k < 4; ++k)
            if (telasDoGrupo[static_cast<size_t>(g)] >> k & 1u) proprias[k] = t[k];
        const auto chave = std::make_pair(g, proprias);
        if (std::find(aprendidos_.begin(), aprendidos_.end(), chave) != aprendidos_.end()) continue;
        aprendidos_.push_back(chave);
        // Primeiro só a ancoragem de cada lugar (sem as contas da flexão e do serviço); o lugar
        // inteiro só quando ela não descartou as telas do grupo.
        for (const bool soAncoragem : {true, false}) {
            for (int s : secoesDoGrupo[static_cast<size_t>(g)]) {
                TFiltroNorma filtro;
                filtro.secao = s;
                filtro.lado = faceDoGrupo[static_cast<size_t>(g)];
                filtro.soAncoragem = soAncoragem;
                ++resultado_.verificacoes;
                Aprender(VerificarNormaNBR6118(soAncoragem ? preparo_ : Servico(), e, filtro), e);
            }
            if (DescartadoAntesDeDimensionar(t)) break;
        }
    }
}

// Um conjunto de quatro telas: as barras de cada face, da combinação mais barata para a
// mais cara, até a primeira que atende às linhas da face. Com as telas fixas, as linhas de
// uma face leem as barras dela; as da outra face entram pela área total (a armadura
// comprimida), por isso a externa é procurada com a interna na maior área e a interna com a
// externa escolhida, e a escolha só vale quando toda linha atende.
void TBusca::AvaliarTelas(const std::array<int, 4>& t, double custoTelas) {
    if (Descartado(t) || DescartadoAntesDeDimensionar(t)) return;
    atual_ = t;
    atualDescartado_ = false;
    {
        // Limite inferior das barras pelas mínimas, antes de dimensionar.
        std::array<double, 4> a{};
        for (size_t k = 0; k < 4; ++k)
            a[k] = AreaTela(telas_[static_cast<size_t>(t[k])]);
        const std::array<double, 7> telaGrupo = {0, a[0], a[1], a[0] + a[2], 0, a[2], a[3]};
        double barras = 0;
        for (size_t gr = 1; gr <= 6; ++gr)
            barras += std::max(0.0, minimaGrupo_[gr] - telaGrupo[gr]) * custoPorArea_[gr];
        if (custoTelas + barras >= melhor_) return;
    }
    TDimensionamento dim = dimBase_;
    TEscolhas e = escolhasBase_;
    ++resultado_.conjuntosTelas;
    if (!Dimensionar(t, dim, e)) return;
    Memorizar(t, e);
    tentadas_.clear();
    AprenderSemTracao(t, e);
    if (DescartadoAntesDeDimensionar(t) || DescartadoPelasOpcoes(t, e)) return;
    const std::vector<TTrio> trios[2] = {Trios(e, 0), Trios(e, 1)};
    if (trios[0].empty() || trios[1].empty()) return;
    const double minimo[2] = {trios[0].front().custo, trios[1].front().custo};
    if (custoTelas + minimo[0] + minimo[1] >= melhor_) return;

    // A outra face na maior área de barras: a mais favorável às linhas de uma face pela
    // armadura comprimida. (A maior área não é a mais favorável à própria face: o diâmetro
    // maior abre mais as fissuras.)
    const TTrio maior[2] = {MaiorArea(e, 0), MaiorArea(e, 1)};
    // Os pares (externa, interna) do mais barato ao mais caro; o primeiro que atende a
    // tudo é o desta escolha de telas. Uma combinação de uma face que não atende às linhas
    // dela nem com a outra face na maior área fica de fora sem ser verificada com as outras.
    std::vector<signed char> serve[2] = {std::vector<signed char>(trios[0].size(), -1),
                                         std::vector<signed char>(trios[1].size(), -1)};
    auto servePelaFace = [&](int face, size_t i) {
        signed char& c = serve[face][i];
        if (c < 0) {
            const TTrio& ext = face == 0 ? trios[0][i] : maior[0];
            const TTrio& inte = face == 0 ? maior[1] : trios[1][i];
            if (ReprovadaNosLugaresQuentes(e, ext, inte, face)) {
                c = 0;
            } else {
                const TVerificacaoNormativa v = Verificar(dim, e, ext, inte);
                c = AtendeNorma(v, face) && !atualDescartado_ ? 1 : 0;
                if (c == 0) Aquecer(v, face);
            }
        }
        return c == 1;
    };
    struct TPar {
        double custo;
        size_t i, j;
        bool operator>(const TPar& o) const { return std::tie(custo, i, j) > std::tie(o.custo, o.i, o.j); }
    };
    std::priority_queue<TPar, std::vector<TPar>, std::greater<TPar>> pares;
    pares.push({trios[0][0].custo + trios[1][0].custo, 0, 0});
    while (!pares.empty()) {
        const TPar par = pares.top();
        pares.pop();
        if (custoTelas + par.custo >= melhor_) return;
        if (Esgotada() || atualDescartado_) return;
        if (par.j + 1 < trios[1].size())
            pares.push({trios[0][par.i].custo + trios[1][par.j + 1].custo, par.i, par.j + 1});
        if (par.j == 0 && par.i + 1 < trios[0].size())
            pares.push({trios[0][par.i + 1].custo + trios[1][0].custo, par.i + 1, 0});
        if (!servePelaFace(0, par.i) || !servePelaFace(1, par.j)) continue;
        if (AtendeNorma(Verificar(dim, e, trios[0][par.i], trios[1][par.j])) && !atualDescartado_) {
            melhor_ = custoTelas + par.custo;
            ProgressoMudo mudo;
            TDimensionador(p_, m_, dim, e, mudo).AreasExistentes();
            dimMelhor = dim;
            escolhasMelhor = e;
            return;
        }
    }
}

// As linhas que só leem uma lista de telas (a ancoragem) valem para qualquer dimensionamento:
// as telas que não as atendem saem da lista antes de tudo.
void TBusca::FiltrarTelas() {
    for (auto& p : permitidas_)
        p.clear();
    for (int i = 0; i < static_cast<int>(telas_.size()); ++i) {
        TEscolhas e = escolhasBase_;
        for (size_t k = 0; k < 4; ++k)
            (e.*listasTelas[k]).selecionado = telas_[static_cast<size_t>(i)];
        TFiltroNorma filtro;
        filtro.soTelas = true;
        const TVerificacaoNormativa v = VerificarNormaNBR6118(preparo_, e, filtro);
        std::array<bool, 4> atende = {true, true, true, true};
        for (const TLinhaNorma& l : v.linhas)
            for (int k = 0; k < 4; ++k)
                if (!l.atende && LinhaExigida(l) && l.leitura == TLinhaNorma::leituraTela(k)) {
                    atende[static_cast<size_t>(k)] = false;
                    if (permitidas_[static_cast<size_t>(k)].empty() &&
                        semTela_[static_cast<size_t>(k)].empty())
                        semTela_[static_cast<size_t>(k)].push_back(l);
                }
        for (size_t k = 0; k < 4; ++k)
            if (atende[k]) permitidas_[k].push_back(i);
    }
    for (size_t k = 0; k < 4; ++k)
        if (!permitidas_[k].empty()) semTela_[k].clear();
}

// Antes da busca, cada tela permitida das listas dos grupos sem tração (com as primeiras das
// outras listas): o que falha nos lugares deles com todas as opções já descarta, antes de
// dimensionar, todos os conjuntos com aquela tela; com todas as telas de uma lista assim,
// nada atende sem percorrer os conjuntos.
void TBusca::AprenderListasSemTracao() {
    unsigned listas = 0;
    for (int g = 1; g <= nGrupos; ++g)
        if (gruposSemTracao_ >> g & 1u) listas |= telasDoGrupo[static_cast<size_t>(g)];
    std::array<int, 4> base{};
    for (size_t k = 0; k < 4; ++k)
        base[k] = permitidas_[k].front();
    for (size_t k = 0; k < 4; ++k) {
        if (!(listas >> k & 1u)) continue;
        for (int i : permitidas_[k]) {
            std::array<int, 4> t = base;
            t[k] = i;
            if (CobertaSozinha(static_cast<int>(k), i)) continue;
            TDimensionamento dim = dimBase_;
            TEscolhas e = escolhasBase_;
            ++resultado_.conjuntosTelas;
            if (!Dimensionar(t, dim, e)) continue;
            Memorizar(t, e);
            atual_ = t;
            tentadas_.clear();
            AprenderSemTracao(t, e);
        }
        if (ListaDescartada() >= 0) return; // já provado: as outras listas não mudam nada
    }
}

TResultadoBusca TBusca::Executar() {
    FiltrarTelas();
    MarcarGruposSemTracao();
    bool alguma = std::none_of(permitidas_.begin(), permitidas_.end(),
                               [](const std::vector<int>& p) { return p.empty(); });
    if (alguma) AprenderListasSemTracao();
    const int listaDescartada = alguma ? ListaDescartada() : -1;
    if (listaDescartada >= 0 && tentativaNaProva_) {
        // Nada atende, provado sem percorrer os conjuntos: a tentativa das primeiras telas e
        // barras, para as mensagens dizerem o que falha nela.
        std::array<int, 4> t{};
        for (size_t k = 0; k < 4; ++k)
            t[k] = permitidas_[k].front();
        TDimensionamento dim = dimBase_;
        TEscolhas e = escolhasBase_;
        atual_ = t;
        if (Dimensionar(t, dim, e)) {
            const std::vector<TTrio> ext = Trios(e, 0), inte = Trios(e, 1);
            if (!ext.empty() && !inte.empty()) Verificar(dim, e, ext.front(), inte.front());
        }
    }
    if (alguma && listaDescartada < 0) {
        // Uma tela que um descarte de uma lista só cobre não volta em conjunto nenhum: as listas
        // da busca ficam com as outras (o custo de cada conjunto que sobra não muda).
        for (size_t k = 0; k < 4; ++k) {
            std::vector<int> restantes;
            for (int i : permitidas_[k])
                if (!CobertaSozinha(static_cast<int>(k), i)) restantes.push_back(i);
            permitidas_[k] = std::move(restantes);
        }
        // Os conjuntos de telas do mais barato ao mais caro: o custo cresce com a posição
        // em cada lista (o peso das telas cresce no catálogo), e cada conjunto sai uma vez,
        // pelos passos em posições que não decrescem.
        struct TNo {
            double custo;
            std::array<int, 4> t;
            int ultimo;
            bool operator>(const TNo& o) const { return std::tie(custo, t) > std::tie(o.custo, o.t); }
        };
        // t: posições nas listas permitidas; a posição em telas_ é permitidas_[k][t[k]].
        auto emTelas = [&](const std::array<int, 4>& t) {
            std::array<int, 4> r{};
            for (size_t k = 0; k < 4; ++k)
                r[k] = permitidas_[k][static_cast<size_t>(t[k])];
            return r;
        };
        auto custo = [&](const std::array<int, 4>& t) {
            const std::array<int, 4> p = emTelas(t);
            double c = 0;
            for (size_t k = 0; k < 4; ++k)
                c += custoTela_[k][static_cast<size_t>(p[k])];
            return c;
        };
        std::priority_queue<TNo, std::vector<TNo>, std::greater<TNo>> fila;
        fila.push({custo({0, 0, 0, 0}), {0, 0, 0, 0}, 0});
        size_t descartesVistos = 0;
        while (!fila.empty()) {
            const TNo no = fila.top();
            fila.pop();
            // As barras custam zero ou mais: nenhum conjunto daqui em diante fica mais barato.
            if (no.custo >= melhor_ || Esgotada()) break;
            AvaliarTelas(emTelas(no.t), no.custo);
            if (descartesOpcoes_.size() != descartesVistos) {
                descartesVistos = descartesOpcoes_.size();
                if (ListaDescartada() >= 0) break;
            }
            for (int k = no.ultimo; k < 4; ++k) {
                if (no.t[static_cast<size_t>(k)] + 1 >=
                    static_cast<int>(permitidas_[static_cast<size_t>(k)].size()))
                    continue;
                std::array<int, 4> t = no.t;
                ++t[static_cast<size_t>(k)];
                fila.push({custo(t), t, k});
            }
        }
    }
    if (std::isfinite(melhor_)) {
        resultado_.encontrada = true;
        resultado_.verificacao = VerificarNormaNBR6118(Servico(), escolhasMelhor);
        resultado_.custoAco = CustoAco(p_, escolhasMelhor);
        return resultado_;
    }
    resultado_.verificacao = melhorTentativa_;
    auto texto = [](const TLinhaNorma& l) {
        std::string s = l.item + " (" + l.itemNorma + ")  " + l.local;
        if (std::isfinite(l.solicitante) || std::isfinite(l.resistente))
            s += ": " + (std::isfinite(l.solicitante) ? FormatarNumero(l.solicitante, 3) : std::string("∞")) +
                 " > " + (std::isfinite(l.resistente) ? FormatarNumero(l.resistente, 3) : std::string("∞")) +
                 (l.unidade.empty() ? "" : " " + l.unidade);
        return s;
    };
    auto& msg = resultado_.mensagens;
    msg.push_back("Nenhuma escolha de telas e barras atende a todas as verificações da NBR 6118:2014");
    if (Esgotada())
        msg.push_back("A busca parou em " + std::to_string(limiteVerificacoes) +
                      " verificações sem escolha que atenda");
    if (!alguma) {
        // Uma lista sem tela que atenda: as linhas dela, com a primeira tela do catálogo.
        resultado_.verificacao = TVerificacaoNormativa{};
        resultado_.verificacao.executada = true;
        for (const auto& linhas : semTela_)
            for (const TLinhaNorma& l : linhas) {
                msg.push_back("Não atende com nenhuma tela do catálogo: " + texto(l));
                resultado_.verificacao.linhas.push_back(l);
            }
        return resultado_;
    }
    if (listaDescartada >= 0) {
        const std::vector<TLinhaNorma> prova = LinhasDaProva(listaDescartada);
        for (const TLinhaNorma& l : prova)
            msg.push_back("Não atende em nenhuma tentativa: " + texto(l));
        if (tentativas_ == 0) {
            // Sem a tentativa: a verificação do resultado são as linhas da prova.
            resultado_.verificacao = TVerificacaoNormativa{};
            resultado_.verificacao.executada = true;
            resultado_.verificacao.linhas = prova;
        }
    }
    if (tentativas_ == 0) {
        if (listaDescartada < 0 || resultado_.verificacao.linhas.empty())
            msg.push_back("O dimensionamento não terminou com nenhum conjunto de telas do catálogo");
        return resultado_;
    }
    if (listaDescartada < 0)
        for (const TLinhaNorma& l : melhorTentativa_.linhas)
            if (!l.atende && LinhaExigida(l) &&
                falhasPorLinha_[l.item + "\t" + l.itemNorma + "\t" + l.local] == tentativas_)
                msg.push_back("Não atende em nenhuma tentativa: " + texto(l));
    for (const TLinhaNorma& l : melhorTentativa_.linhas)
        if (!l.atende && LinhaExigida(l))
            // Depois de uma prova a tentativa é a das primeiras telas e barras, não a melhor.
            msg.push_back((listaDescartada >= 0 ? "Tentativa mais barata, não atende: "
                                                : "Melhor tentativa, não atende: ") +
                          texto(l));
    return resultado_;
}

} // namespace

TResultadoBusca BuscarArmaduraNorma(const TProjeto& projeto, TModelo& modelo, TDimensionamento& dim,
                                    TEscolhas& escolhas, const TOpcoesBusca& opcoes) {
    TEntradas entradas;
    if (const TValidacao v = LerEntradas(projeto, entradas); !v.ok) {
        TResultadoBusca r;
        r.mensagens = {v.mensagem};
        return r;
    }
    TBusca busca(entradas, modelo, dim, escolhas, opcoes);
    TResultadoBusca r = busca.Executar();
    if (r.encontrada) {
        dim = std::move(busca.dimMelhor);
        escolhas = std::move(busca.escolhasMelhor);
    }
    return r;
}

bool LerClassesConcreto(const std::string& texto, std::vector<TClasseConcreto>& classes, std::string& erro) {
    classes.clear();
    size_t a = 0;
    const std::string t = texto;
    while (a <= t.size()) {
        size_t b = t.find(';', a);
        if (b == std::string::npos) b = t.size();
        std::string item = t.substr(a, b - a);
        item.erase(0, item.find_first_not_of(' '));
        item.erase(item.find_last_not_of(' ') + 1);
        if (!item.empty()) {
            const size_t igual = item.find('=');
            const auto fck = igual == std::string::npos ? std::nullopt : LerNumero(item.substr(0, igual));
            const auto preco = igual == std::string::npos ? std::nullopt : LerNumero(item.substr(igual + 1));
            if (!fck || !preco || !(*fck >= 20 && *fck <= 90) || !(*preco > 0)) {
                erro =
                    "Classe de concreto \"" + item +
                    "\" inválida: use fck=preço, com fck de 20 a 90 MPa e preço maior que zero, por exemplo "
                    "35=185,00.";
                return false;
            }
            classes.push_back({*fck, *preco});
        }
        a = b + 1;
    }
    return true;
}

bool ModoValido(std::string_view texto) {
    return texto == "criterios" || texto == "norma";
}

namespace {
bool NumeroEntre(std::string_view texto, double minimo, double maximo) {
    const auto v = LerNumero(std::string(texto));
    return v && *v >= minimo && *v <= maximo;
}
} // namespace

bool EspessuraMaximaValida(std::string_view texto) {
    return texto.empty() || NumeroEntre(texto, 15, 200);
}

bool PassoEspessuraValido(std::string_view texto) {
    return NumeroEntre(texto, 1, 50);
}

bool ClassesConcretoValidas(std::string_view texto) {
    std::vector<TClasseConcreto> classes;
    std::string erro;
    return LerClassesConcreto(std::string(texto), classes, erro);
}

namespace {

// O projeto de um candidato da busca de espessura e classe: as duas espessuras aumentadas
// de `acrescimo` (cm) e o concreto da classe, com o preço dela.
bool Candidato(const TProjeto& base, double acrescimo, const TClasseConcreto& classe, TProjeto& q) {
    q = base;
    q.modo = "criterios"; // o cálculo do candidato é o descrito; a busca vem depois
    const auto h = LerNumero(base.h), hb = LerNumero(base.hb);
    if (!h || !hb) return false;
    q.h = FormatarNumero(*h + acrescimo, 0);
    q.hb = FormatarNumero(*hb + acrescimo, 0);
    if (acrescimo == 0) q.h = base.h, q.hb = base.hb;
    q.fck = FormatarNumero(classe.fck, 2);
    q.precoConcreto = FormatarNumero(classe.preco, 2);
    if (q.fck == base.fck) q.fck = base.fck;
    if (q.EcAutomatico) q.Ec = EcAutomaticoTexto(classe.fck);
    return CalcularGeometriaCm(q, q.secao);
}

} // namespace

bool DimensionarPelaNorma(TSessao& s, std::vector<std::string>& mensagens) {
    // O cálculo pelos critérios pode ter parado na espessura do projeto (um domínio, uma
    // fissuração): então só as outras espessuras e classes.
    TResultadoBusca r;
    if (!s.modelo.processamentoInterrompido) {
        r = BuscarArmaduraNorma(s.projeto, s.modelo, s.dim, s.escolhas);
        if (r.encontrada) return true;
    }

    // Sem escolha na espessura do projeto: as espessuras até a máxima, no passo, e as
    // classes da lista, do menor custo de concreto ao maior, enquanto o concreto sozinho
    // custar menos que a melhor escolha.
    const TProjeto& p = s.projeto;
    TEntradas entradas;
    if (const TValidacao v = LerNumerosDasEntradas(p, entradas); !v.ok) {
        mensagens = {v.mensagem};
        return false;
    }
    // Os textos das espessuras e dos critérios do modo, que os candidatos reescrevem.
    const auto hmax = LerNumero(p.espessuraMaxima), passo = LerNumero(p.passoEspessura);
    const auto h = LerNumero(p.h), hb = LerNumero(p.hb);
    std::vector<TClasseConcreto> classes;
    std::string erro;
    LerClassesConcreto(p.classesConcreto, classes, erro);
    std::vector<double> acrescimos = {0};
    if (hmax && passo && *passo > 0 && h && hb)
        for (int k = 1; std::max(*h, *hb) + k * *passo <= *hmax + 1e-9 && k <= 1000; ++k)
            acrescimos.push_back(k * *passo);
    classes.insert(classes.begin(), TClasseConcreto{entradas.fck, entradas.precoConcreto});
    if (acrescimos.size() == 1 && classes.size() == 1) {
        mensagens = r.mensagens;
        return false;
    }
    struct TOpcao {
        double custoConcreto;
        TProjeto projeto;
    };
    std::vector<TOpcao> opcoes;
    for (double a : acrescimos)
        for (size_t c = 0; c < classes.size(); ++c) {
            if (a == 0 && c == 0) continue; // o do projeto, já buscado
            TProjeto q;
            TEntradas eq;
            if (Candidato(p, a, classes[c], q) && LerNumerosDasEntradas(q, eq).ok)
                opcoes.push_back({CustoConcreto(eq), std::move(q)});
        }
    std::stable_sort(opcoes.begin(), opcoes.end(),
                     [](const TOpcao& x, const TOpcao& y) { return x.custoConcreto < y.custoConcreto; });
    double melhor = std::numeric_limits<double>::infinity();
    std::optional<TSessao> escolhida;
    for (TOpcao& o : opcoes) {
        if (o.custoConcreto >= melhor) break;
        TSessao t(o.projeto);
        ProgressoMudo mudo;
        if (!t.Calcular(mudo).sucesso()) continue;
        TOpcoesBusca semTentativa; // as mensagens dos candidatos não aparecem
        semTentativa.tentativa = false;
        const TResultadoBusca rt = BuscarArmaduraNorma(t.projeto, t.modelo, t.dim, t.escolhas, semTentativa);
        if (!rt.encontrada) continue;
        if (o.custoConcreto + rt.custoAco < melhor) {
            melhor = o.custoConcreto + rt.custoAco;
            escolhida = std::move(t);
        }
    }
    if (!escolhida) {
        mensagens = r.mensagens;
        mensagens.push_back("Nenhuma espessura até " + p.espessuraMaxima +
                            " cm nem classe de concreto da lista atende");
        return false;
    }
    const std::string deH = p.h, deHb = p.hb, deFck = p.fck;
    escolhida->projeto.modo = "norma";
    s = std::move(*escolhida);
    const TProjeto& q = s.projeto;
    std::string m = "Nenhuma armadura atendia na seção do projeto; adotadas";
    m += q.h == deH && q.hb == deHb ? " a mesma espessura"
                                    : " as espessuras h = " + q.h + " cm e hb = " + q.hb + " cm";
    m += q.fck == deFck ? " e o mesmo concreto" : " e o concreto de fck = " + q.fck + " MPa";
    mensagens.push_back(m);
    return true;
}

} // namespace tervo
