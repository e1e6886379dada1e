#include "calculo/Validacao.h"

#include <algorithm>
#include <iterator>

#include "calculo/Numero.h"

namespace tervo {

namespace {

using C = TCampoEntrada;

// Um campo que só entra na conferência em certas opções (Ec manual, kr do usuário...).
struct TRegra {
    bool aplica;
    const std::string& texto;
    C campo;
    const char* vazio;
    double minimo;
    bool aceitaMinimo; // ≥ quando verdadeiro, > quando falso
    const char* abaixo;
    // A faixa plausível, conferida depois do mínimo: fora dela o cálculo daria números
    // sem sentido ou estouraria (10^308 de γ do aço dava custo infinito, 1e-320 de peso
    // específico um concreto sem peso). A mensagem diz o campo e a faixa.
    TFaixaCampo faixa;
};

// Primeiro todos os vazios, depois os limites: é a ordem das caixas de mensagem. Cada
// texto é lido uma vez; `valores` recebe os números lidos (os das regras que não se
// aplicam ficam como estão).
template <size_t N> TValidacao Conferir(const TRegra (&regras)[N], double (&valores)[N], bool faixas) {
    for (size_t k = 0; k < N; ++k) {
        const TRegra& r = regras[k];
        if (!r.aplica) continue;
        const auto v = LerCampo(r.texto);
        if (!v) return TValidacao::Falha(r.vazio, r.campo);
        valores[k] = *v;
    }
    for (size_t k = 0; k < N; ++k) {
        const TRegra& r = regras[k];
        if (!r.aplica) continue;
        const double v = valores[k];
        if (r.aceitaMinimo ? v < r.minimo : v <= r.minimo) return TValidacao::Falha(r.abaixo, r.campo);
        if (faixas && !r.faixa.Contem(v)) return TValidacao::Falha(r.faixa.Mensagem(), r.campo);
    }
    return {};
}

// Centímetros com duas casas no texto das mensagens ("200", "152,5").
std::string Cm(double v) {
    return FormatarCurto(v);
}

// Uma parede mais grossa do que a altura livre (ou uma base mais grossa do que a largura
// livre) não é mais a peça delgada que o pórtico das linhas médias representa; é também o
// que impede um número absurdo de elementos e desenhos em branco.
TValidacao ValidarEspessuras(const TGeometriaCm& s, bool constante) {
    if (constante) {
        const double limite = std::min(s.hl, s.bl);
        if (s.hp >= limite)
            return TValidacao::Falha("A espessura deverá ser menor do que a " +
                                         std::string(s.hl <= s.bl ? "Altura livre" : "Largura livre") + " (" +
                                         Cm(limite) + " cm).",
                                     C::h);
        return {};
    }
    if (s.hp >= s.hl)
        return TValidacao::Falha(
            "A espessura da parede deverá ser menor do que a Altura livre (" + Cm(s.hl) + " cm).", C::h);
    if (s.hb >= s.bl)
        return TValidacao::Falha(
            "A espessura da base deverá ser menor do que a Largura livre (" + Cm(s.bl) + " cm).", C::hb);
    return {};
}

} // namespace

std::optional<double> LerCampo(std::string_view texto) {
    return LerNumero(texto);
}

namespace {

// A geometria com a seção em cm que ela calcula: `s` e `calculada` (verdadeiro quando todos
// os campos da seção são números) servem ao cobrimento, que confere a mesma seção.
TValidacao ValidarGeometria(const TProjeto& p, TGeometriaCm& s, bool& calculada) {
    const bool constante = p.secaoConstante;
    const bool usuario = p.comprimentoOpcao == TComprimento::usuario;

    // 1. Campos vazios. A seção em cm só se calcula com todos os campos dela preenchidos:
    // calculada, nenhum deles está vazio e resta o comprimento.
    calculada = CalcularGeometriaCm(p, s);
    if (!calculada) {
        struct TObrigatorio {
            bool aplica;
            const std::string& texto;
            C campo;
            const char* mensagem;
        };
        const TObrigatorio obrigatorios[] = {
            {true, p.bl, C::bl, "Entre com um valor para a Largura Livre."},
            {true, p.hl, C::hl, "Entre com um valor para a Altura Livre."},
            {constante, p.m, C::m, "Entre com um valor para a Mísula."},
            {constante, p.h, C::h, "Entre com um valor para a Espessura."},
            {!constante, p.m, C::m, "Entre com um valor para a Mísula horizontal."},
            {!constante, p.h, C::h, "Entre com um valor para a Espessura da parede."},
            {!constante, p.mv, C::mv, "Entre com um valor para a Mísula vertical."},
            {!constante, p.hb, C::hb, "Entre com um valor para a Espessura da base."},
        };
        for (const TObrigatorio& o : obrigatorios)
            if (o.aplica && !LerCampo(o.texto)) return TValidacao::Falha(o.mensagem, o.campo);
    }
    std::optional<double> l;
    if (usuario) {
        l = LerCampo(p.l);
        if (!l) return TValidacao::Falha("Entre com um valor para o comprimento do canal.", C::l);
    }

    // 2. Os limites valem sobre os centímetros com duas casas, que são o que o modelo usa.
    if (s.bl > 450) return TValidacao::Falha("A Largura livre deverá ser menor ou igual a 4,50 m.", C::bl);
    if (s.hl > 400) return TValidacao::Falha("A Altura livre deverá ser menor ou igual a 4,00 m.", C::hl);
    if (constante) {
        if (2 * s.mh >= s.bl)
            return TValidacao::Falha("A Largura livre deverá ser maior do que duas vezes a Mísula. ", C::bl);
        if (s.mv >= s.hl)
            return TValidacao::Falha("A Altura livre deverá ser maior do que a Mísula. ", C::hl);
        if (s.hp < 15) return TValidacao::Falha("A espessura deverá ser maior ou igual a 15 cm.", C::h);
        if (TValidacao v = ValidarEspessuras(s, true); !v.ok) return v;
    } else {
        if (2 * s.mh >= s.bl)
            return TValidacao::Falha(
                "    A Largura livre deverá ser maior do que duas vezes a Mísula horizontal. ", C::bl);
        if (s.mv >= s.hl)
            return TValidacao::Falha("A Altura livre deverá ser maior do que a Mísula vertical. ", C::hl);
        if (s.hp < 15)
            return TValidacao::Falha("A espessura da parede deverá ser maior ou igual a 15 cm.", C::h);
        if (s.hb < 15)
            return TValidacao::Falha("A espessura da base deverá ser maior ou igual a 15 cm.", C::hb);
        if (TValidacao v = ValidarEspessuras(s, false); !v.ok) return v;
    }
    // 1,50 m passa.
    if (usuario && *l < 1.5)
        return TValidacao::Falha("O comprimento do canal deverá ser maior do que 1,50 m.", C::l);
    return {};
}

} // namespace

TValidacao ValidarGeometria(const TProjeto& p) {
    TGeometriaCm s;
    bool calculada;
    return ValidarGeometria(p, s, calculada);
}

TValidacao ValidarAterro(const TProjeto& p, const TTipoSobrecarga& tipoSobrecarga) {
    if (!p.terraplenagemInclinada) return {};
    const auto i = LerCampo(p.i);
    if (!i) return TValidacao::Falha("Entre com um valor para a inclinação da terraplenagem.", C::i);
    if (*i == 0)
        return TValidacao::Falha("Para angulo de terraplenagem igual a zero, escolha a opção horizontal.",
                                 C::i);
    // A inclinação em graus é comparada com 5; o eixo triplo não tem essa restrição.
    if (tipoSobrecarga.classe30ou45() && *i > 5)
        return TValidacao::Falha("Não é permitido tráfego de veículos (classe 30 ou 45) com inclinação de "
                                 "terraplenagem maiores que 5%.",
                                 C::i);
    // Igual ao ângulo de atrito passa.
    const auto fi = LerCampo(p.fi);
    if (fi && *i > *fi)
        return TValidacao::Falha(
            "O ângulo de terraplenagem não pode ser maior que o ângulo de atrito do solo.", C::i);
    return {};
}

std::string TFaixaCampo::Texto() const {
    std::string t = "de " + FormatarNumero(minimo, casas) + " a " + FormatarNumero(maximo, casas);
    if (*unidade) t += std::string(" ") + unidade;
    return t;
}

std::string TFaixaCampo::Mensagem() const {
    std::string t = std::string(nome) + " deverá estar entre " + FormatarNumero(minimo, casas) + " e " +
                    FormatarNumero(maximo, casas);
    if (*unidade) t += std::string(" ") + unidade;
    return t + ".";
}

namespace {

// `faixas` falso deixa de fora as faixas plausíveis e fica só com os mínimos: é a última
// conferência antes das cargas, a defesa do cálculo contra o que nenhum diálogo nem
// leitor deixaria passar (os projetos que um teste monta direto); nela o desfecho das
// entradas extremas continua o mesmo.
TValidacao Sobrecarga(const TProjeto& p, bool conferirQ, bool faixas) {
    if (p.tipoSobrecarga.distribuida() && conferirQ) {
        const auto q = LerCampo(p.q);
        if (!q) return TValidacao::Falha("Entre com um valor para a Força uniformemente distribuida.", C::q);
        if (*q <= 0)
            return TValidacao::Falha("A força uniformemente distribuida deverá ser maior que zero.", C::q);
        if (faixas && !faixaQ.Contem(*q)) return TValidacao::Falha(faixaQ.Mensagem(), C::q);
    }
    if (p.tipoSobrecarga.veiculo()) {
        const auto dv = LerCampo(p.dv);
        if (!dv)
            return TValidacao::Falha("Entre com um valor para a distância do veículo até o canal.", C::dv);
        // 0,30 m passa.
        if (*dv < 0.30)
            return TValidacao::Falha(
                "O valor para a distância do veículo até o canal deverá ser maior ou igual a 0,30 m.", C::dv);
        if (faixas && !faixaDv.Contem(*dv)) return TValidacao::Falha(faixaDv.Mensagem(), C::dv);
    }
    return {};
}

TValidacao Icamento(const TProjeto& p, bool faixas) {
    const bool inclinado = p.icamentoInclinado;
    const auto alfa = inclinado ? LerCampo(p.alfa) : std::nullopt;
    const auto fcj = LerCampo(p.fcj);
    const auto coef = LerCampo(p.coefImpacto);
    if (inclinado && !alfa)
        return TValidacao::Falha("Entre com um valor para o angulo de içamento.", C::alfa);
    if (!fcj) return TValidacao::Falha("Entre com um valor para a resistencia do concreto.", C::fcj);
    if (!coef) return TValidacao::Falha("Entre com um valor para o coeficiente de impacto.", C::coefImpacto);
    // O campo só aceita algarismos; um ângulo negativo só chega por arquivo e também não serve.
    if (inclinado && *alfa <= 0)
        return TValidacao::Falha("O ângulo de içamento deverá ser maior que zero.", C::alfa);
    // Acima de 90 graus a linga se abre para fora (balancim mais largo que o canal) e a força
    // horizontal troca de sentido; em 180 graus não haveria força vertical.
    if (inclinado && *alfa >= 180)
        return TValidacao::Falha("O ângulo de içamento deverá ser menor que 180 graus.", C::alfa);
    if (*fcj < 10)
        return TValidacao::Falha("A resistencia do concreto deverá ser maior ou igual a 10,00 MPa.", C::fcj);
    if (faixas && !faixaFcj.Contem(*fcj)) return TValidacao::Falha(faixaFcj.Mensagem(), C::fcj);
    if (*coef < 1)
        return TValidacao::Falha("O coeficiente de impacto deverá ser maior ou igual a 1,00.",
                                 C::coefImpacto);
    if (faixas && !faixaCoefImpacto.Contem(*coef))
        return TValidacao::Falha(faixaCoefImpacto.Mensagem(), C::coefImpacto);
    return {};
}

} // namespace

TValidacao ValidarSobrecarga(const TProjeto& p, bool conferirQ) {
    return Sobrecarga(p, conferirQ, true);
}

TValidacao ValidarIcamento(const TProjeto& p) {
    return Icamento(p, true);
}

namespace {

// O cobrimento com o número já lido e, quando já calculada, a seção em cm (nullptr: calcula).
TValidacao ValidarCobrimento(const TProjeto& p, TCampoEntrada campo, std::optional<double> c,
                             const TGeometriaCm* secao) {
    // As duas faces levam armadura: com o cobrimento na metade da espessura mais fina as
    // camadas se encontram e não resta altura útil para a flexão.
    TGeometriaCm calculada;
    if (!c) return {};
    if (!secao) {
        if (!CalcularGeometriaCm(p, calculada)) return {};
        secao = &calculada;
    }
    const TGeometriaCm& s = *secao;
    const double espessura = std::min(s.hp, s.hb);
    if (2 * *c < espessura) return {};
    if (campo == C::cobrimento)
        return TValidacao::Falha(
            "O cobrimento deverá ser menor do que a metade da menor espessura da seção (" +
                FormatarNumero(espessura / 2, 2) + " cm).",
            campo);
    // Na geometria, a espessura mais fina é a que recebe o foco.
    const std::string limite = " (" + FormatarNumero(2 * *c, 2) + " cm).";
    if (p.secaoConstante)
        return TValidacao::Falha("A espessura deverá ser maior do que duas vezes o cobrimento" + limite,
                                 C::h);
    if (s.hp <= s.hb)
        return TValidacao::Falha(
            "A espessura da parede deverá ser maior do que duas vezes o cobrimento" + limite, C::h);
    return TValidacao::Falha("A espessura da base deverá ser maior do que duas vezes o cobrimento" + limite,
                             C::hb);
}

// `secao`: a seção em cm, quando a geometria já a calculou (nullptr: o cobrimento calcula).
TValidacao ValidarCriterio(const TProjeto& p, bool EcManual, bool krManual, const TGeometriaCm* secao,
                           bool faixas) {
    const TRegra regras[] = {
        {true, p.fck, C::fck, "Entre com um valor para a resistência característica do concreto.", 15, true,
         "A resistência característica do concreto deverá ser maior ou igual a 15,00 MPa.", faixaFck},
        {true, p.gamaC, C::gamaC, "Entre com um valor para o peso específico do concreto.", 0, false,
         "O peso específico do concreto deverá ser maior que zero.", faixaGamaC},
        {true, p.gamaAco, C::gamaAco, "Entre com um valor para o peso específico do aço.", 0, false,
         "O peso específico do aço deverá ser maior que zero.", faixaGamaAco},
        {EcManual, p.Ec, C::Ec, "Entre com o Módulo de Deformação Longitudinal.", 0, false,
         "O Módulo de Deformação Longitudinal deverá ser maior que zero.", TFaixaCampo{}},
        {krManual, p.kr, C::kr, "Entre com o módulo de reção do solo.", 0, false,
         "O módulo de reção do solo deverá ser maior que zero.", TFaixaCampo{}},
        {true, p.varAbaixo, C::varAbaixo, "Entre com um valor para a variação (abaixo) das barras .", 0,
         false, "A variação (abaixo) das barras deverá ser maior que zero.", faixaVarAbaixo},
        {true, p.varAcima, C::varAcima, "Entre com um valor para a variação (acima) das barras .", 0, false,
         "A variação (acima) das barras deverá ser maior que zero.", faixaVarAcima},
        {true, p.gamac, C::gamac, "Entre com um valor para o coeficiente de ponderação do concreto.", 1, true,
         "O coeficiente de ponderação do concreto deverá ser maior ou igual a 1,00.", faixaGamac},
        {true, p.gamas, C::gamas, "Entre com um valor para o coeficiente de ponderação do aço.", 1, true,
         "O coeficiente de ponderação do aço deverá ser maior ou igual a 1,00.", faixaGamas},
        {true, p.gPP, C::gPP, "Entre com um valor para o coeficiente de ponderação do peso próprio.", 1, true,
         "O coeficiente de ponderação do peso próprio deverá ser maior ou igual a 1,00.", faixaGPP},
        {true, p.gSolo, C::gSolo, "Entre com um valor para o coeficiente de ponderação do solo.", 1, true,
         "O coeficiente de ponderação do solo deverá ser maior ou igual a 1,00.", faixaGSolo},
        {true, p.gCarga, C::gCarga, "Entre com um valor para o coeficiente de ponderação da carga móvel.", 1,
         true, "O coeficiente de ponderação da carga móvel deverá ser maior ou igual a 1,00.", faixaGCarga},
        {true, p.gAgua, C::gAgua, "Entre com um valor para o coeficiente de ponderação da água.", 1, true,
         "O coeficiente de ponderação da água deverá ser maior ou igual a 1,00.", faixaGAgua},
        {true, p.cobrimento, C::cobrimento, "Entre com um valor para o cobrimento.", 0, false,
         "O cobrimento deverá ser maior que zero.", faixaCobrimento},
        {true, p.ancoragem, C::ancoragem, "Entre com um valor para o comprimento de ancoragem.", 0, false,
         "O comprimento de ancoragem deverá ser maior que zero.", faixaAncoragem},
        {true, p.wmax, C::wmax, "Entre com um valor para a abertura máxima de fissura.", 0, false,
         "A abertura máxima de fissura deverá ser maior que zero.", faixaWmax},
    };
    double valores[std::size(regras)];
    if (TValidacao v = Conferir(regras, valores, faixas); !v.ok) return v;
    // O cobrimento (a 14.ª regra, sempre aplicada) já foi lido.
    if (TValidacao v = ValidarCobrimento(p, C::cobrimento, valores[13], secao); !v.ok) return v;
    return ValidarCriterioNorma(p);
}

// Todos os grupos, na ordem dos comandos; a seção em cm da geometria serve ao cobrimento.
TValidacao ValidarTudo(const TProjeto& p, bool EcManual, bool krManual, bool faixas) {
    TGeometriaCm s;
    bool calculada;
    if (TValidacao v = ValidarGeometria(p, s, calculada); !v.ok) return v;
    if (TValidacao v = ValidarAterro(p, p.tipoSobrecarga); !v.ok) return v;
    if (TValidacao v = Sobrecarga(p, true, faixas); !v.ok) return v;
    if (TValidacao v = Icamento(p, faixas); !v.ok) return v;
    return ValidarCriterio(p, EcManual, krManual, calculada ? &s : nullptr, faixas);
}

} // namespace

TValidacao ValidarCriterio(const TProjeto& p) {
    return ValidarCriterio(p, !p.EcAutomatico, p.krOpcao == TModuloReacao::usuario, nullptr, true);
}

TValidacao ValidarCobrimento(const TProjeto& p, TCampoEntrada campo) {
    return ValidarCobrimento(p, campo, LerCampo(p.cobrimento), nullptr);
}

TValidacao ValidarEntradas(const TProjeto& p) {
    return ValidarTudo(p, !p.EcAutomatico, p.krOpcao == TModuloReacao::usuario, true);
}

TValidacao ValidarEntradasComEcEKr(const TProjeto& p) {
    return ValidarTudo(p, true, true, false);
}

bool FatorPsiValido(std::string_view texto) {
    const auto v = LerCampo(texto);
    return v && *v >= 0 && *v <= 1;
}

bool SuperficieFioValida(std::string_view texto) {
    return texto == "nervurado" || texto == "entalhado" || texto == "liso";
}

bool ClasseAgressividadeValida(std::string_view texto) {
    return texto == "I" || texto == "II" || texto == "III" || texto == "IV";
}

bool DeltaCValido(std::string_view texto) {
    const auto v = LerCampo(texto);
    return v && *v >= 0 && *v <= deltaCMaximoMm;
}

TValidacao ValidarCriterioNorma(const TProjeto& p) {
    struct TRegraNorma {
        const std::string& texto;
        bool (*valido)(std::string_view);
        C campo;
        const char* vazio;
        const char* fora;
    };
    const TRegraNorma regras[] = {
        {p.normaPsi1Carga, FatorPsiValido, C::normaPsi1Carga,
         "Entre com um valor para o fator ψ1 da sobrecarga.",
         "O fator ψ1 da sobrecarga deverá estar entre 0,00 e 1,00."},
        {p.normaPsi1Agua, FatorPsiValido, C::normaPsi1Agua, "Entre com um valor para o fator ψ1 da água.",
         "O fator ψ1 da água deverá estar entre 0,00 e 1,00."},
        {p.normaSuperficieFio, SuperficieFioValida, C::normaSuperficieFio,
         "Escolha a superfície do fio das telas.",
         "A superfície do fio das telas deverá ser nervurado, entalhado ou liso."},
        {p.normaCaa, ClasseAgressividadeValida, C::normaCaa, "Escolha a classe de agressividade ambiental.",
         "A classe de agressividade ambiental deverá ser I, II, III ou IV."},
        {p.normaDeltaC, DeltaCValido, C::normaDeltaC,
         "Entre com um valor para a tolerância Δc do cobrimento.",
         "A tolerância Δc do cobrimento deverá estar entre 0 e 20 mm."},
    };
    for (const TRegraNorma& r : regras)
        if (r.texto.empty()) return TValidacao::Falha(r.vazio, r.campo);
    for (const TRegraNorma& r : regras)
        if (!r.valido(r.texto)) return TValidacao::Falha(r.fora, r.campo);
    return {};
}

bool RevisaoValida(std::string_view texto) {
    if (texto.empty() || texto.size() > 4) return false;
    return std::all_of(texto.begin(), texto.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

bool DescricaoRevisaoValida(std::string_view texto) {
    // Contada em caracteres, não em bytes: uma letra acentuada ocupa dois bytes em UTF-8.
    size_t caracteres = 0;
    for (const char c : texto) {
        if (c == '\r' || c == '\n') return false;
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++caracteres;
    }
    return caracteres <= descricaoRevisaoMaxima;
}

TValidacao ValidarRevisao(const TProjeto& p) {
    if (p.revisao.empty()) return TValidacao::Falha("Entre com a revisão do documento.", C::revisao);
    if (!RevisaoValida(p.revisao))
        return TValidacao::Falha("A revisão do documento deverá ter de 1 a 4 letras sem acento ou algarismos "
                                 "(por exemplo 0, 1 ou A).",
                                 C::revisao);
    if (!DescricaoRevisaoValida(p.descricaoRevisao))
        return TValidacao::Falha("A descrição da revisão deverá ter no máximo 80 caracteres, numa linha só.",
                                 C::descricaoRevisao);
    return {};
}

const char* TextoSuperficieFio(TSuperficieFio s) {
    switch (s) {
    case TSuperficieFio::nervurado:
        return "nervurado";
    case TSuperficieFio::entalhado:
        return "entalhado";
    case TSuperficieFio::liso:
        return "liso";
    }
    return "entalhado";
}

const char* TextoClasse(TClasseAgressividade c) {
    switch (c) {
    case TClasseAgressividade::I:
        return "I";
    case TClasseAgressividade::II:
        return "II";
    case TClasseAgressividade::III:
        return "III";
    case TClasseAgressividade::IV:
        return "IV";
    }
    return "II";
}

namespace {

TValidacao Ilegivel(const char* nome, const std::string& texto, C campo) {
    return TValidacao::Falha(std::string("Valor inválido para ") + nome + ": \"" + texto + "\".", campo);
}

// As regras do que não se digita (o solo vem da lista, a sobrecarga e os pontos de içamento
// de opções) e depois as dos diálogos, só com os mínimos; a primeira que falha.
std::string ForaDasRegras(const TProjeto& p, const TEntradas& e) {
    if (e.gamaS <= 0) return "O peso específico do solo deverá ser maior que zero.";
    if (e.fi < 0 || e.fi >= 90) return "O ângulo de atrito do solo deverá estar entre 0 e 90 graus.";
    if (e.i < 0) return "A inclinação da terraplenagem não pode ser negativa.";
    if (!e.tipoSobrecarga.conhecido())
        return "Tipo de sobrecarga desconhecido: \"" + e.tipoSobrecarga.codigo() + "\".";
    if (e.pontosIcamento < 0 || e.pontosIcamento > 3)
        return "O número de pontos de içamento é inválido: escolha 4, 6, 8 ou 10.";
    // O Ec automático e o kr das opções fixas também chegam às fórmulas: conferidos como se
    // digitados.
    return ValidarEntradasComEcEKr(p).mensagem;
}

} // namespace

TValidacao LerEntradas(const TProjeto& p, TEntradas& e) {
    TValidacao lidas = LerNumerosDasEntradas(p, e);
    if (lidas.ok) e.foraDasRegras = ForaDasRegras(p, e);
    return lidas;
}

TValidacao LerNumerosDasEntradas(const TProjeto& p, TEntradas& e) {
    e = TEntradas{};
    e.secao = p.secao;
    e.secaoConstante = p.secaoConstante;
    e.compMaxElemento = p.compMaxElemento;
    e.terraplenagemInclinada = p.terraplenagemInclinada;
    e.pressaoSolo = p.pressaoSolo;
    e.aguaInterna = p.aguaInterna;
    e.aguaExterna = p.aguaExterna;
    e.tipoSobrecarga = p.tipoSobrecarga;
    e.icamentoInclinado = p.icamentoInclinado;
    e.pontosIcamento = p.pontosIcamento;
    e.krOpcao = p.krOpcao;
    e.EcAutomatico = p.EcAutomatico;

    const bool usuario = p.comprimentoOpcao == TComprimento::usuario;
    double l = 0;
    struct TLeitura {
        bool aplica;
        const std::string& texto;
        double& valor;
        const char* nome;
        C campo;
    };
    const TLeitura leituras[] = {
        {true, p.gamaC, e.gamaC, "o peso específico do concreto", C::gamaC},
        {true, p.gamaS, e.gamaS, "o peso específico do solo", C::nenhum},
        {true, p.fi, e.fi, "o ângulo de atrito do solo", C::nenhum},
        {p.terraplenagemInclinada, p.i, e.i, "a inclinação da terraplenagem", C::i},
        {p.tipoSobrecarga.distribuida(), p.q, e.q, "a força uniformemente distribuida", C::q},
        {p.tipoSobrecarga.veiculo(), p.dv, e.dv, "a distância do veículo até o canal", C::dv},
        {usuario, p.l, l, "o comprimento do canal", C::l},
        {true, p.gPP, e.gPP, "o coeficiente de ponderação do peso próprio", C::gPP},
        {true, p.gSolo, e.gSolo, "o coeficiente de ponderação do solo", C::gSolo},
        {true, p.gCarga, e.gCarga, "o coeficiente de ponderação da carga móvel", C::gCarga},
        {true, p.gAgua, e.gAgua, "o coeficiente de ponderação da água", C::gAgua},
        {true, p.coefImpacto, e.coefImpacto, "o coeficiente de impacto", C::coefImpacto},
        {p.icamentoInclinado, p.alfa, e.alfa, "o ângulo de içamento", C::alfa},
        {true, p.Ec, e.Ec, "o Módulo de Deformação Longitudinal", C::Ec},
        {true, p.kr, e.kr, "o módulo de reação do solo", C::kr},
        {true, p.fcj, e.fcj, "a resistência do concreto no içamento", C::fcj},
        {true, p.fck, e.fck, "a resistência característica do concreto", C::fck},
        {true, p.gamaAco, e.gamaAco, "o peso específico do aço", C::gamaAco},
        {true, p.gamac, e.gamac, "o coeficiente de ponderação do concreto", C::gamac},
        {true, p.gamas, e.gamas, "o coeficiente de ponderação do aço", C::gamas},
        {true, p.cobrimento, e.cobrimento, "o cobrimento", C::cobrimento},
        {true, p.ancoragem, e.ancoragem, "o comprimento de ancoragem", C::ancoragem},
        {true, p.varAbaixo, e.varAbaixo, "a variação (abaixo) das barras", C::varAbaixo},
        {true, p.varAcima, e.varAcima, "a variação (acima) das barras", C::varAcima},
        {true, p.wmax, e.wmax, "a abertura máxima de fissura", C::wmax},
        {true, p.normaPsi1Carga, e.normaPsi1Carga, "o fator ψ1 da sobrecarga", C::normaPsi1Carga},
        {true, p.normaPsi1Agua, e.normaPsi1Agua, "o fator ψ1 da água", C::normaPsi1Agua},
        {true, p.normaDeltaC, e.normaDeltaC, "a tolerância Δc do cobrimento", C::normaDeltaC},
        {true, p.precoCA60, e.precoCA60, "o preço do aço CA 60", C::nenhum},
        {true, p.precoCA50, e.precoCA50, "o preço do aço CA 50", C::nenhum},
        {true, p.precoConcreto, e.precoConcreto, "o preço do concreto", C::nenhum},
        {true, p.quantidadePecas, e.quantidadePecas, "a quantidade de peças", C::nenhum},
    };
    // Todos os textos são lidos, também depois de um ilegível: quem documenta um cálculo
    // recusado (a memória) mostra os que se leram. A falha é a do primeiro.
    TValidacao falha;
    auto recusar = [&](TValidacao v) {
        if (falha.ok) falha = std::move(v);
    };
    for (const TLeitura& t : leituras) {
        if (!t.aplica) continue;
        if (const auto v = LerCampo(t.texto))
            t.valor = *v;
        else
            recusar(Ilegivel(t.nome, t.texto, t.campo));
    }
    switch (p.comprimentoOpcao) {
    case TComprimento::m100:
        e.comprimentoPeca = 100.0;
        break;
    case TComprimento::m150:
        e.comprimentoPeca = 150.0;
        break;
    case TComprimento::usuario:
        e.comprimentoPeca = l * 100.0;
        break;
    }

    if (p.normaSuperficieFio == "nervurado")
        e.normaSuperficieFio = TSuperficieFio::nervurado;
    else if (p.normaSuperficieFio == "entalhado")
        e.normaSuperficieFio = TSuperficieFio::entalhado;
    else if (p.normaSuperficieFio == "liso")
        e.normaSuperficieFio = TSuperficieFio::liso;
    else
        recusar(Ilegivel("a superfície do fio das telas", p.normaSuperficieFio, C::normaSuperficieFio));
    static constexpr TClasseAgressividade classes[] = {TClasseAgressividade::I, TClasseAgressividade::II,
                                                       TClasseAgressividade::III, TClasseAgressividade::IV};
    bool classeLida = false;
    for (const TClasseAgressividade c : classes)
        if (p.normaCaa == TextoClasse(c)) {
            e.normaCaa = c;
            classeLida = true;
        }
    if (!classeLida) recusar(Ilegivel("a classe de agressividade ambiental", p.normaCaa, C::normaCaa));
    if (p.desenhoPasso == "1")
        e.desenhoPasso = 1.0;
    else if (p.desenhoPasso == "0,5")
        e.desenhoPasso = 0.5;
    else
        recusar(Ilegivel("o passo dos espaçamentos na prancha", p.desenhoPasso, C::nenhum));

    return falha;
}

std::string NormalizarModuloReacao(double kr) {
    return kr < krMinimo ? FormatarNumero(krMinimo, 4) : FormatarNumero(kr, 4);
}

} // namespace tervo
