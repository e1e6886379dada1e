// As regras de entrada de cada grupo: valor, mensagem exata e campo do foco. A prova de que
// o leitor de projetos diz o mesmo que os diálogos está em testes/arquivos/LeitorRegras.cpp.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "calculo/Custo.h"
#include "calculo/Numero.h"
#include "calculo/Validacao.h"

using namespace tervo;
using C = TCampoEntrada;

namespace {

// One row of a rule table: ajustar changes a default project, and mensagem is the full text the
// validator must answer with. Rows that should pass leave out campo, which is compared only when a
// message is expected.
struct TCaso {
    const char* nome;
    std::function<void(TProjeto&)> ajustar;
    const char* mensagem; // nullptr: passa
    C campo = C::nenhum;
};

// Runs each row on a new default TProjeto, so a change made by one row cannot reach the next. The
// validator is a parameter, which lets the geometry, load, lifting and criteria tables share this
// loop. A row therefore tests its own change plus whatever the default project already holds, and
// that default has to satisfy the validator.
void Conferir(const std::vector<TCaso>& casos, const std::function<TValidacao(const TProjeto&)>& validar) {
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        TProjeto p;
        c.ajustar(p);
        const TValidacao v = validar(p);
        if (!c.mensagem) {
            EXPECT_TRUE(v.ok) << v.mensagem;
            continue;
        }
        EXPECT_FALSE(v.ok);
        // The comparison is exact, blanks included: some of the expected geometry texts begin with
        // four spaces or end with one.
        EXPECT_EQ(v.mensagem, c.mensagem);
        EXPECT_EQ(v.campo, c.campo);
    }
}

// Switches to a section with separate wall and base values and fills in a set that passes the
// geometry rules. Rows call it first and then overwrite the field under test; in the opposite
// order this function would put the valid text back.
void Variavel(TProjeto& p) {
    p.secaoConstante = false;
    p.bl = "3,00", p.hl = "2,00", p.m = "15", p.h = "15", p.mv = "15", p.hb = "15";
}

// The length text l is checked only under this option: an empty l passes with the default one, as
// a row of the geometry table shows.
void Usuario(TProjeto& p, const char* l) {
    p.comprimentoOpcao = TComprimento::usuario;
    p.l = l;
}

// The rows fix the order of the checks as well as the limits. Missing values come first, with the
// length l last among them, and only then the limits: an empty h is reported even when bl is 9,00,
// and so is an empty l. In a variable section the wall is checked before the base, so with both at
// 14 the message is about the wall. Moving a check in ValidarGeometria changes which message the
// user sees first.
TEST(Validacao, Geometria) {
    // Lengths typed in metres are compared in centimetres: 4,50 m is 450 cm and passes, 4,51 m is
    // refused. The haunch limits are strict: with bl at 300 cm, m = 150 gives 2 x 150 = 300 and
    // fails, while 149 gives 298 and passes. With bl = 4,00 and hl = 1,00, m = 100 meets the width
    // rule (200 < 400) and fails the height rule (100 is not below 100).
    Conferir(
        {
            {"padrão", [](TProjeto&) {}, nullptr},
            {"bl vazio", [](TProjeto& p) { p.bl = ""; }, "Entre com um valor para a Largura Livre.", C::bl},
            {"bl só vírgula", [](TProjeto& p) { p.bl = ","; }, "Entre com um valor para a Largura Livre.",
             C::bl},
            {"hl só brancos", [](TProjeto& p) { p.hl = "  "; }, "Entre com um valor para a Altura Livre.",
             C::hl},
            {"m vazio", [](TProjeto& p) { p.m = ""; }, "Entre com um valor para a Mísula.", C::m},
            {"h vazio", [](TProjeto& p) { p.h = ""; }, "Entre com um valor para a Espessura.", C::h},
            {"constante ignora mv e hb", [](TProjeto& p) { p.mv = p.hb = ""; }, nullptr},
            {"variável mh vazio", [](TProjeto& p) { Variavel(p), p.m = ""; },
             "Entre com um valor para a Mísula horizontal.", C::m},
            {"variável hp vazio", [](TProjeto& p) { Variavel(p), p.h = ""; },
             "Entre com um valor para a Espessura da parede.", C::h},
            {"variável mv vazio", [](TProjeto& p) { Variavel(p), p.mv = ""; },
             "Entre com um valor para a Mísula vertical.", C::mv},
            {"variável hb vazio", [](TProjeto& p) { Variavel(p), p.hb = ""; },
             "Entre com um valor para a Espessura da base.", C::hb},
            {"l vazio", [](TProjeto& p) { Usuario(p, ""); },
             "Entre com um valor para o comprimento do canal.", C::l},
            {"l vazio sem comprimento do usuário", [](TProjeto& p) { p.l = ""; }, nullptr},
            // O comprimento é o último dos vazios.
            {"l e h vazios", [](TProjeto& p) { Usuario(p, ""), p.h = ""; },
             "Entre com um valor para a Espessura.", C::h},
            {"variável l e hb vazios", [](TProjeto& p) { Variavel(p), Usuario(p, ","), p.hb = ""; },
             "Entre com um valor para a Espessura da base.", C::hb},
            {"l vazio e bl fora do limite", [](TProjeto& p) { Usuario(p, ""), p.bl = "9,00"; },
             "Entre com um valor para o comprimento do canal.", C::l},
            // Os vazios vêm antes de qualquer limite.
            {"bl fora do limite e h vazio", [](TProjeto& p) { p.bl = "9,00", p.h = ""; },
             "Entre com um valor para a Espessura.", C::h},
            {"maior seção", [](TProjeto& p) { p.bl = "4,50", p.hl = "4,00"; }, nullptr},
            {"bl 4,51", [](TProjeto& p) { p.bl = "4,51"; },
             "A Largura livre deverá ser menor ou igual a 4,50 m.", C::bl},
            {"hl 4,01", [](TProjeto& p) { p.hl = "4,01"; },
             "A Altura livre deverá ser menor ou igual a 4,00 m.", C::hl},
            // Os limites valem sobre os centímetros com duas casas: 4,500001 m dá 450,00 cm.
            {"bl arredondado ao limite", [](TProjeto& p) { p.bl = "4,500001"; }, nullptr},
            {"2 m igual a bl", [](TProjeto& p) { p.m = "150"; },
             "A Largura livre deverá ser maior do que duas vezes a Mísula. ", C::bl},
            {"2 m logo abaixo de bl", [](TProjeto& p) { p.m = "149", p.hl = "2,00"; }, nullptr},
            {"m igual a hl", [](TProjeto& p) { p.bl = "4,00", p.hl = "1,00", p.m = "100"; },
             "A Altura livre deverá ser maior do que a Mísula. ", C::hl},
            {"h 14", [](TProjeto& p) { p.h = "14"; }, "A espessura deverá ser maior ou igual a 15 cm.", C::h},
            {"variável 2 mh igual a bl", [](TProjeto& p) { Variavel(p), p.m = "150"; },
             "    A Largura livre deverá ser maior do que duas vezes a Mísula horizontal. ", C::bl},
            {"variável mv igual a hl", [](TProjeto& p) { Variavel(p), p.mv = "200"; },
             "A Altura livre deverá ser maior do que a Mísula vertical. ", C::hl},
            {"variável hp 14 antes de hb 14", [](TProjeto& p) { Variavel(p), p.h = "14", p.hb = "14"; },
             "A espessura da parede deverá ser maior ou igual a 15 cm.", C::h},
            {"variável hb 14", [](TProjeto& p) { Variavel(p), p.hb = "14"; },
             "A espessura da base deverá ser maior ou igual a 15 cm.", C::hb},
            // Na seção constante mv e hb guardados não contam: valem m e h.
            {"constante com mv e hb guardados fora das regras", [](TProjeto& p) { p.mv = "900", p.hb = "1"; },
             nullptr},
            {"l 1,50", [](TProjeto& p) { Usuario(p, "1,50"); }, nullptr},
            {"l 1,49", [](TProjeto& p) { Usuario(p, "1,49"); },
             "O comprimento do canal deverá ser maior do que 1,50 m.", C::l},
        },
        ValidarGeometria);
}

// This table has its own row type because ValidarAterro takes the load code as a second argument,
// which the validator type of Conferir has no place for. There is no campo either: each refusal
// must point at i.
struct TCasoAterro {
    const char* nome;
    bool inclinado;
    const char* i;
    const char* tipoSobrecarga;
    const char* mensagem;
};

// With the horizontal option nothing is checked, not even an empty text. Otherwise the order is
// empty, zero, vehicle, soil friction. Classes 30 and 45 accept 5 and refuse 6, while RET and DIS
// accept 6. The friction limit includes equality: 30 passes and 31 fails. At 31 with R45 both
// rules are broken and the vehicle message wins, so those two checks cannot be swapped.
TEST(Validacao, AterroComARegraDosVeiculos) {
    const char* const vazio = "Entre com um valor para a inclinação da terraplenagem.";
    const char* const zero = "Para angulo de terraplenagem igual a zero, escolha a opção horizontal.";
    const char* const veiculo = "Não é permitido tráfego de veículos (classe 30 ou 45) com inclinação de "
                                "terraplenagem maiores que 5%.";
    const char* const atrito = "O ângulo de terraplenagem não pode ser maior que o ângulo de atrito do solo.";
    const TCasoAterro casos[] = {
        {"horizontal não confere a inclinação", false, "", "R30", nullptr},
        {"vazio", true, "", "NAO", vazio},
        {"zero", true, "0", "NAO", zero},
        {"5 com classe 30", true, "5", "R30", nullptr},
        {"6 com classe 30", true, "6", "R30", veiculo},
        {"6 com classe 45", true, "6", "R45", veiculo},
        {"6 com eixo triplo", true, "6", "RET", nullptr},
        {"6 com carga distribuída", true, "6", "DIS", nullptr},
        {"igual ao atrito", true, "30", "NAO", nullptr},
        {"um grau acima do atrito", true, "31", "NAO", atrito},
        {"acima do atrito com classe 45: o veículo vem antes", true, "31", "R45", veiculo},
    };
    for (const TCasoAterro& c : casos) {
        SCOPED_TRACE(c.nome);
        TProjeto p; // solo padrão, φ = 30
        p.terraplenagemInclinada = c.inclinado;
        p.i = c.i;
        // The load code goes in as an argument and p.tipoSobrecarga keeps its default, so the
        // result has to depend on the code passed in, not on the one stored in the project.
        const TValidacao v = ValidarAterro(p, c.tipoSobrecarga);
        EXPECT_EQ(v.ok, c.mensagem == nullptr) << v.mensagem;
        if (c.mensagem) {
            EXPECT_EQ(v.mensagem, c.mensagem);
            EXPECT_EQ(v.campo, C::i);
        }
    }
}

// The load code decides which field counts. NAO checks neither, DIS checks only q, and the vehicle
// codes check only dv. That is why DIS passes with an empty dv and R45 passes with an empty q. The
// limits differ in kind: q must be above zero, so 0 fails and 0,01 passes, while dv may equal its
// minimum, so 0,30 passes and 0,29 fails.
TEST(Validacao, Sobrecarga) {
    const char* const qVazio = "Entre com um valor para a Força uniformemente distribuida.";
    const char* const qZero = "A força uniformemente distribuida deverá ser maior que zero.";
    const char* const dvVazio = "Entre com um valor para a distância do veículo até o canal.";
    const char* const dvPerto =
        "O valor para a distância do veículo até o canal deverá ser maior ou igual a 0,30 m.";
    // Returns the function that fills in the project. It captures by copy because tipo, q and dv
    // are parameters of this outer lambda and no longer exist when Conferir calls the inner one.
    auto caso = [](const char* tipo, const char* q, const char* dv) {
        return [=](TProjeto& p) { p.tipoSobrecarga = tipo, p.q = q, p.dv = dv; };
    };
    // ValidarSobrecarga has a second parameter, and a default argument is not part of a function's
    // type, so it cannot be handed to Conferir directly; the small lambda at the end of the call
    // supplies the one-argument form.
    Conferir(
        {
            {"nula com campos vazios", caso("NAO", "", ""), nullptr},
            {"q vazio", caso("DIS", "", ""), qVazio, C::q},
            {"q só vírgula", caso("DIS", ",", "1,00"), qVazio, C::q},
            {"q zero", caso("DIS", "0", "1,00"), qZero, C::q},
            {"q negativo", caso("DIS", "-1,00", "1,00"), qZero, C::q},
            {"q mínimo, dv sem veículo não conta", caso("DIS", "0,01", ""), nullptr},
            {"dv vazio", caso("R30", "", ""), dvVazio, C::dv},
            {"dv 0,29", caso("RET", "5,00", "0,29"), dvPerto, C::dv},
            {"dv 0,30", caso("R45", "", "0,30"), nullptr},
        },
        [](const TProjeto& p) { return ValidarSobrecarga(p); });
    // Um q que o diálogo não volta a conferir (não mudou desde a abertura).
    TProjeto p;
    p.tipoSobrecarga = "DIS";
    p.q = "";
    // With false as the second argument the empty q is accepted, although the table above refuses
    // the same project when the argument is left out.
    EXPECT_TRUE(ValidarSobrecarga(p, false).ok);
}

// The angle is examined only when icamentoInclinado is set; fcj and the impact coefficient are
// examined in both modes. Empty fields are reported in the order angle, fcj, impact, and all of
// them before a limit: with an angle of 0 and an empty fcj the answer is about fcj. Among the
// limits fcj comes before impact, so 9,99 with 0,50 gives the fcj message.
TEST(Validacao, Icamento) {
    auto caso = [](bool inclinado, const char* alfa, const char* fcj, const char* coef) {
        return [=](TProjeto& p) {
            p.icamentoInclinado = inclinado;
            p.alfa = alfa, p.fcj = fcj, p.coefImpacto = coef;
        };
    };
    const char* const alfaVazio = "Entre com um valor para o angulo de içamento.";
    const char* const fcjVazio = "Entre com um valor para a resistencia do concreto.";
    const char* const coefVazio = "Entre com um valor para o coeficiente de impacto.";
    const char* const alfaZero = "O ângulo de içamento deverá ser maior que zero.";
    const char* const fcjBaixo = "A resistencia do concreto deverá ser maior ou igual a 10,00 MPa.";
    const char* const coefBaixo = "O coeficiente de impacto deverá ser maior ou igual a 1,00.";
    // The angle limits are open at both ends: 0 and 180 are refused, 1 and 179 pass. The minimums
    // of fcj and impact are themselves accepted, 10,00 and 1,00, as the row named "limites" shows
    // with all three values at once.
    Conferir(
        {
            {"vertical não confere o ângulo", caso(false, "", "20,00", "1,20"), nullptr},
            {"ângulo vazio", caso(true, "", "", ""), alfaVazio, C::alfa},
            {"fcj vazio", caso(false, "", "", ""), fcjVazio, C::fcj},
            {"impacto vazio", caso(false, "", "20,00", ","), coefVazio, C::coefImpacto},
            // Os vazios vêm antes dos limites: o ângulo zero espera o fcj.
            {"ângulo zero e fcj vazio", caso(true, "0", "", "1,20"), fcjVazio, C::fcj},
            {"ângulo zero", caso(true, "0", "20,00", "1,20"), alfaZero, C::alfa},
            {"ângulo negativo", caso(true, "-5", "20,00", "1,20"), alfaZero, C::alfa},
            {"fcj 9,99 antes do impacto", caso(false, "", "9,99", "0,50"), fcjBaixo, C::fcj},
            {"impacto 0,99", caso(false, "", "20,00", "0,99"), coefBaixo, C::coefImpacto},
            {"limites", caso(true, "1", "10,00", "1,00"), nullptr},
            // Acima de 90 graus a linga se abre para fora; 180 não sustenta a peça.
            {"ângulo 120 (linga aberta)", caso(true, "120", "20,00", "1,20"), nullptr},
            {"ângulo 179", caso(true, "179", "20,00", "1,20"), nullptr},
            {"ângulo 180", caso(true, "180", "20,00", "1,20"),
             "O ângulo de içamento deverá ser menor que 180 graus.", C::alfa},
            {"ângulo 999", caso(true, "999", "20,00", "1,20"),
             "O ângulo de içamento deverá ser menor que 180 graus.", C::alfa},
        },
        ValidarIcamento);
}

// O que não pode ser uma seção: espessuras que não cabem na seção livre (também números
// absurdos, que deixavam os desenhos em branco) e um cobrimento sem altura útil.
TEST(Validacao, EspessurasECobrimentoQueNaoFormamSecao) {
    // In a constant section one thickness serves wall and base, so it must stay below the smaller
    // free dimension: with bl = 0,50 and hl = 2,00 the limit is 50 cm, and with hl = 1,00 it is
    // 100 cm. In a variable section the wall is compared with the height and the base with the
    // width, so a base of 250 cm passes against 300 cm even though the height is only 200.
    // Equality is refused in both kinds.
    Conferir(
        {
            {"espessura enorme", [](TProjeto& p) { p.h = "99999999999999999999"; },
             "A espessura deverá ser menor do que a Altura livre (200 cm).", C::h},
            {"espessura igual à altura livre", [](TProjeto& p) { p.hl = "1,00", p.m = "15", p.h = "100"; },
             "A espessura deverá ser menor do que a Altura livre (100 cm).", C::h},
            {"constante mais larga que alta: limite da largura",
             [](TProjeto& p) { p.bl = "0,50", p.hl = "2,00", p.m = "10", p.h = "50"; },
             "A espessura deverá ser menor do que a Largura livre (50 cm).", C::h},
            {"espessura logo abaixo da altura livre",
             [](TProjeto& p) { p.hl = "1,00", p.m = "15", p.h = "99"; }, nullptr},
            {"variável: parede", [](TProjeto& p) { Variavel(p), p.h = "200"; },
             "A espessura da parede deverá ser menor do que a Altura livre (200 cm).", C::h},
            {"variável: base", [](TProjeto& p) { Variavel(p), p.hb = "99999999999999999999"; },
             "A espessura da base deverá ser menor do que a Largura livre (300 cm).", C::hb},
            {"variável: base larga passa", [](TProjeto& p) { Variavel(p), p.hb = "250"; }, nullptr},
        },
        ValidarGeometria);

    // The cover must be strictly less than half the thinnest part. The default thickness of 15 cm
    // gives 7,50, so 7,50 is refused and 7,49 passes. With a wall of 30 and a base of 16 the base
    // governs and the limit is 16 / 2 = 8,00. The group after this one states the same rule from
    // the other side: a cover of 10,00 needs more than 20,00 cm, so 20 fails and 21 passes.
    Conferir(
        {
            {"cobrimento na metade", [](TProjeto& p) { p.cobrimento = "7,50"; },
             "O cobrimento deverá ser menor do que a metade da menor espessura da seção (7,50 cm).",
             C::cobrimento},
            {"cobrimento logo abaixo", [](TProjeto& p) { p.cobrimento = "7,49"; }, nullptr},
            {"a base mais fina manda",
             [](TProjeto& p) { Variavel(p), p.h = "30", p.hb = "16", p.cobrimento = "8,00"; },
             "O cobrimento deverá ser menor do que a metade da menor espessura da seção (8,00 cm).",
             C::cobrimento},
        },
        ValidarCriterio);

    // Na geometria, a mesma regra vista do lado da espessura: o foco vai para a mais fina.
    Conferir(
        {
            {"constante", [](TProjeto& p) { p.cobrimento = "10,00", p.h = "20"; },
             "A espessura deverá ser maior do que duas vezes o cobrimento (20,00 cm).", C::h},
            {"variável, base",
             [](TProjeto& p) { Variavel(p), p.cobrimento = "10,00", p.h = "25", p.hb = "20"; },
             "A espessura da base deverá ser maior do que duas vezes o cobrimento (20,00 cm).", C::hb},
            {"variável, parede",
             [](TProjeto& p) { Variavel(p), p.cobrimento = "10,00", p.h = "20", p.hb = "25"; },
             "A espessura da parede deverá ser maior do que duas vezes o cobrimento (20,00 cm).", C::h},
            {"cabe", [](TProjeto& p) { p.cobrimento = "10,00", p.h = "21"; }, nullptr},
        },
        [](const TProjeto& p) { return ValidarCobrimento(p, C::h); });
}

// Um campo dos critérios: vazio, um valor que falha, o limite que passa.
struct TCampoCriterio {
    // A pointer to member lets one loop write to a different text field of TProjeto for each row.
    std::string TProjeto::*texto;
    C campo;
    // vazio and limite are expected messages, while falha and passa are texts typed into the
    // field: falha must produce limite, and an empty field must produce vazio.
    const char* vazio;
    const char* falha;
    const char* passa;
    const char* limite;
};

// O valor que passa é o primeiro da faixa plausível de cada campo (FaixasPlausiveisDeCadaCampo).
TEST(Validacao, CriterioCampoACampo) {
    // Where the minimum itself is allowed, falha sits one hundredth below it: 14,99 against 15,00
    // for fck, 0,99 against 1,00 for the weighting factors. Where the rule is "greater than zero",
    // zero or a negative number is used. The expected text is the message of that minimum, not the
    // one of the plausible range, so the minimum has to be checked before the range.
    const TCampoCriterio campos[] = {
        {&TProjeto::fck, C::fck, "Entre com um valor para a resistência característica do concreto.", "14,99",
         "15,00", "A resistência característica do concreto deverá ser maior ou igual a 15,00 MPa."},
        {&TProjeto::gamaC, C::gamaC, "Entre com um valor para o peso específico do concreto.", "0", "15,00",
         "O peso específico do concreto deverá ser maior que zero."},
        {&TProjeto::gamaAco, C::gamaAco, "Entre com um valor para o peso específico do aço.", "-1", "70,00",
         "O peso específico do aço deverá ser maior que zero."},
        {&TProjeto::Ec, C::Ec, "Entre com o Módulo de Deformação Longitudinal.", "0", "0,01",
         "O Módulo de Deformação Longitudinal deverá ser maior que zero."},
        {&TProjeto::kr, C::kr, "Entre com o módulo de reção do solo.", "0", "0,00004",
         "O módulo de reção do solo deverá ser maior que zero."},
        {&TProjeto::varAbaixo, C::varAbaixo, "Entre com um valor para a variação (abaixo) das barras .", "0",
         "0,01", "A variação (abaixo) das barras deverá ser maior que zero."},
        {&TProjeto::varAcima, C::varAcima, "Entre com um valor para a variação (acima) das barras .", "0",
         "0,01", "A variação (acima) das barras deverá ser maior que zero."},
        {&TProjeto::gamac, C::gamac, "Entre com um valor para o coeficiente de ponderação do concreto.",
         "0,99", "1,00", "O coeficiente de ponderação do concreto deverá ser maior ou igual a 1,00."},
        {&TProjeto::gamas, C::gamas, "Entre com um valor para o coeficiente de ponderação do aço.", "0,99",
         "1,00", "O coeficiente de ponderação do aço deverá ser maior ou igual a 1,00."},
        {&TProjeto::gPP, C::gPP, "Entre com um valor para o coeficiente de ponderação do peso próprio.",
         "0,99", "1,00", "O coeficiente de ponderação do peso próprio deverá ser maior ou igual a 1,00."},
        {&TProjeto::gSolo, C::gSolo, "Entre com um valor para o coeficiente de ponderação do solo.", "0,99",
         "1,00", "O coeficiente de ponderação do solo deverá ser maior ou igual a 1,00."},
        {&TProjeto::gCarga, C::gCarga, "Entre com um valor para o coeficiente de ponderação da carga móvel.",
         "0,99", "1,00", "O coeficiente de ponderação da carga móvel deverá ser maior ou igual a 1,00."},
        {&TProjeto::gAgua, C::gAgua, "Entre com um valor para o coeficiente de ponderação da água.", "0,99",
         "1,00", "O coeficiente de ponderação da água deverá ser maior ou igual a 1,00."},
        {&TProjeto::cobrimento, C::cobrimento, "Entre com um valor para o cobrimento.", "0", "0,01",
         "O cobrimento deverá ser maior que zero."},
        {&TProjeto::ancoragem, C::ancoragem, "Entre com um valor para o comprimento de ancoragem.", "0",
         "0,01", "O comprimento de ancoragem deverá ser maior que zero."},
        {&TProjeto::wmax, C::wmax, "Entre com um valor para a abertura máxima de fissura.", "0", "0,01",
         "A abertura máxima de fissura deverá ser maior que zero."},
    };
    // Ec and kr are validated only when they are typed by hand, so both manual options are
    // switched on for the two rows to have any effect. They are on for the other rows too, which
    // means the default texts of Ec and kr must pass by themselves.
    auto manual = [](TProjeto& p) {
        p.EcAutomatico = false;
        p.krOpcao = TModuloReacao::usuario;
    };
    for (const TCampoCriterio& c : campos) {
        SCOPED_TRACE(c.vazio);
        // Each field goes through four texts: empty, a lone comma (which counts as empty), the
        // failing value and the accepted one. The null message marks the one that must pass. Only
        // the first element spells out the pair type; the brace lists after it take the same type.
        for (const auto& [texto, mensagem] : {std::pair<const char*, const char*>{"", c.vazio},
                                              {",", c.vazio},
                                              {c.falha, c.limite},
                                              {c.passa, nullptr}}) {
            SCOPED_TRACE(texto);
            TProjeto p;
            manual(p);
            p.*c.texto = texto;
            const TValidacao v = ValidarCriterio(p);
            EXPECT_EQ(v.ok, mensagem == nullptr) << v.mensagem;
            if (mensagem) {
                EXPECT_EQ(v.mensagem, mensagem);
                EXPECT_EQ(v.campo, c.campo);
            }
        }
    }
}

// The first rows show when Ec and kr are left out of the check, the others which message wins when
// several fields are wrong. An fck of 10,00 is below its minimum of 15,00, but the empty wmax is
// reported, because all empty fields are looked for before the first limit.
TEST(Validacao, CriterioOpcoesEOrdem) {
    Conferir(
        {
            {"Ec automático não é conferido", [](TProjeto& p) { p.EcAutomatico = true, p.Ec = ""; }, nullptr},
            {"kr de opção fixa não é conferido",
             [](TProjeto& p) { p.krOpcao = TModuloReacao::alta, p.kr = ""; }, nullptr},
            // Todos os vazios antes do primeiro limite: fck baixo espera a abertura vazia.
            {"fck baixo e abertura vazia", [](TProjeto& p) { p.fck = "10,00", p.wmax = ""; },
             "Entre com um valor para a abertura máxima de fissura.", C::wmax},
            {"Ec manual vazio antes de kr vazio",
             [](TProjeto& p) {
                 // Both options are set to manual so that both empty texts count and the order
                 // alone decides: Ec is reported before kr. In the next row kr is in turn reported
                 // before varAbaixo.
                 p.EcAutomatico = false, p.Ec = "";
                 p.krOpcao = TModuloReacao::usuario, p.kr = "";
             },
             "Entre com o Módulo de Deformação Longitudinal.", C::Ec},
            {"kr vazio antes da variação vazia",
             [](TProjeto& p) { p.krOpcao = TModuloReacao::usuario, p.kr = "", p.varAbaixo = ""; },
             "Entre com o módulo de reção do solo.", C::kr},
        },
        ValidarCriterio);
}

// A conferência inteira (que reaproveita a seção da geometria no cobrimento e lê cada
// texto uma vez) diz o mesmo que os grupos conferidos um a um, em projetos sorteados com
// campos vazios, inválidos e nos limites.
TEST(Validacao, EntradasDizemOMesmoQueOsGruposUmAUm) {
    std::string TProjeto::*const campos[] = {
        &TProjeto::bl,        &TProjeto::hl,          &TProjeto::m,     &TProjeto::h,
        &TProjeto::mv,        &TProjeto::hb,          &TProjeto::l,     &TProjeto::i,
        &TProjeto::fi,        &TProjeto::q,           &TProjeto::dv,    &TProjeto::alfa,
        &TProjeto::fcj,       &TProjeto::coefImpacto, &TProjeto::fck,   &TProjeto::gamaC,
        &TProjeto::gamaAco,   &TProjeto::Ec,          &TProjeto::kr,    &TProjeto::varAbaixo,
        &TProjeto::varAcima,  &TProjeto::gamac,       &TProjeto::gamas, &TProjeto::gPP,
        &TProjeto::gSolo,     &TProjeto::gCarga,      &TProjeto::gAgua, &TProjeto::cobrimento,
        &TProjeto::ancoragem, &TProjeto::wmax,
    };
    // The texts mix empty, unreadable and negative entries with values on both sides of limits
    // used above: 14 and 15 for the minimum thickness, 4,51 for the maximum width, 5 for the slope
    // with vehicles.
    const char* textos[] = {"",   ",",  "x",  "0",   "-1",  "0,5",  "1",   "5",
                            "14", "15", "40", "150", "200", "4,51", "9,00"};
    const char* sobrecargas[] = {"NAO", "DIS", "R30", "R45", "RET"};
    // The reference result: the first failure in the order geometry, fill, load, lifting,
    // criteria. ValidarEntradas must follow this same order, because two broken groups in one
    // project would otherwise give different messages.
    auto grupos = [](const TProjeto& p, bool EcEKr) {
        for (const TValidacao& v : {ValidarGeometria(p), ValidarAterro(p, p.tipoSobrecarga),
                                    ValidarSobrecarga(p), ValidarIcamento(p)})
            if (!v.ok) return v;
        // The options are changed on a copy, so p stays as it was drawn. With EcEKr set, the
        // criteria group also examines Ec and kr, to match ValidarEntradasComEcEKr, which is
        // called on the unchanged project.
        TProjeto q = p;
        if (EcEKr) q.EcAutomatico = false, q.krOpcao = TModuloReacao::usuario;
        return ValidarCriterio(q);
    };
    // The fixed seed gives the same 3000 projects on each run, so the k shown by SCOPED_TRACE is
    // enough to find a failing one again.
    std::mt19937 g(7);
    int falhas = 0;
    for (int k = 0; k < 3000; ++k) {
        TProjeto p;
        p.secaoConstante = g() % 2;
        // These texts, and l below, are acceptable starting values for the cases where the drawn
        // options bring them into the check; without them many draws could stop at the same field.
        p.mv = "10", p.hb = "20";
        // Draws the underlying values 1 to 3, and 1 to 4 for krOpcao below. An enumerator outside
        // those numbers would not be tested until the range here is widened.
        p.comprimentoOpcao = static_cast<TComprimento>(1 + g() % 3);
        p.l = "2,00";
        p.terraplenagemInclinada = g() % 2;
        p.icamentoInclinado = g() % 2;
        p.EcAutomatico = g() % 2;
        p.krOpcao = static_cast<TModuloReacao>(1 + g() % 4);
        p.tipoSobrecarga = sobrecargas[g() % 5];
        // Overwrites up to three fields. With none, only the drawn options vary; the same field
        // may come up twice, and then the last text stays.
        for (int n = static_cast<int>(g() % 4); n > 0; --n)
            p.*campos[g() % std::size(campos)] = textos[g() % std::size(textos)];
        SCOPED_TRACE(k);
        const TValidacao v = ValidarEntradas(p);
        EXPECT_EQ(v, grupos(p, false)) << v.mensagem;
        // A conferência do cálculo não tem as faixas plausíveis: aceita tudo o que os grupos
        // aceitam (o que eles recusam a mais é só pela faixa), e o que ela recusa eles recusam.
        const TValidacao calculo = ValidarEntradasComEcEKr(p);
        if (calculo.ok) {
            const TValidacao comFaixas = grupos(p, true);
            // Range refusals are recognised by this phrase, which is part of the text
            // TFaixaCampo::Mensagem builds. Rewording that message means changing this search as
            // well.
            if (!comFaixas.ok) EXPECT_NE(comFaixas.mensagem.find("deverá estar entre"), std::string::npos);
        } else {
            EXPECT_FALSE(grupos(p, true).ok) << calculo.mensagem;
        }
        falhas += !v.ok;
    }
    // Boa parte dos sorteios falha, e em campos diferentes.
    EXPECT_GT(falhas, 1000);
}

TEST(Validacao, ModuloDeReacaoTemPiso) {
    // At four places 0.00004 would become 0,0000, which reads back as zero, a value
    // ValidarCriterio refuses for a typed kr. The floor turns it into 0,0001 instead. Larger
    // values are only rounded: 12.34567 becomes 12,3457.
    EXPECT_EQ(NormalizarModuloReacao(0.00004), "0,0001");
    EXPECT_EQ(NormalizarModuloReacao(0.0001), "0,0001");
    EXPECT_EQ(NormalizarModuloReacao(12.34567), "12,3457");
}

// Projetos que os diálogos recusariam, gravados no arquivo como estão: o leitor relata a
// mesma mensagem, com o texto exato, na linha de onde leu o campo da falha; a conferência
// antes das cargas também para com ela.
} // namespace

// Os critérios da verificação complementar: os limites das faixas passam, um passo além não.
TEST(Validacao, CriterioDaNorma) {
    struct Caso {
        std::string TProjeto::*campo;
        const char* texto;
        TCampoEntrada falha; // nenhum: aceito
    };
    using C = TCampoEntrada;
    // Both ends of the numeric ranges are accepted: 0 and 1,00 for normaPsi1Carga, 0 and 20 for
    // normaDeltaC, while 1,01, -0,01 and 20,01 are refused. The text fields must match a known
    // code exactly, including case: "liso" passes and "Liso" does not.
    const Caso casos[] = {
        {&TProjeto::normaPsi1Carga, "0", C::nenhum},
        {&TProjeto::normaPsi1Carga, "1,00", C::nenhum},
        {&TProjeto::normaPsi1Carga, "1,01", C::normaPsi1Carga},
        {&TProjeto::normaPsi1Carga, "-0,01", C::normaPsi1Carga},
        {&TProjeto::normaPsi1Agua, "", C::normaPsi1Agua},
        {&TProjeto::normaSuperficieFio, "liso", C::nenhum},
        {&TProjeto::normaSuperficieFio, "Liso", C::normaSuperficieFio},
        {&TProjeto::normaCaa, "IV", C::nenhum},
        {&TProjeto::normaCaa, "V", C::normaCaa},
        {&TProjeto::normaDeltaC, "0", C::nenhum},
        {&TProjeto::normaDeltaC, "20", C::nenhum},
        {&TProjeto::normaDeltaC, "20,01", C::normaDeltaC},
    };
    // The untouched default has to pass first, so that a refusal in the loop can come only from
    // the one field the row changes.
    EXPECT_TRUE(ValidarCriterioNorma(TProjeto{}).ok);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TProjeto p;
        p.*c.campo = c.texto;
        const TValidacao v = ValidarCriterioNorma(p);
        EXPECT_EQ(v.ok, c.falha == C::nenhum) << v.mensagem;
        // The field is compared on accepted rows too, so a passing result must carry C::nenhum.
        EXPECT_EQ(v.campo, c.falha);
        // O grupo dos critérios confere os da norma por último.
        EXPECT_EQ(ValidarCriterio(p), v);
    }
}

// Cada campo numérico com faixa, valor a valor: 10^308 e 1e-320 escritos por extenso (o leitor
// aceita qualquer quantidade de algarismos), negativo, os dois limites (aceitos) e logo além
// deles (recusados com o campo e a faixa). Antes, 10^308 de γ do aço, de preço ou de peças
// imprimia "Custo = INF UM", e 1e-320 dava um concreto sem peso e cobrimento zero.
TEST(Validacao, FaixasPlausiveisDeCadaCampo) {
    // 10^308 still fits in a double, whose maximum is about 1.8 x 10^308, so it is read as a
    // finite number and only an upper limit can stop it.
    const std::string astronomico = "1" + std::string(308, '0') + ",00";
    // 1e-320 is below the smallest normal double but is not zero, so a rule that asks only for
    // more than zero lets it through.
    const std::string minusculo = "0," + std::string(319, '0') + "1"; // 1e-320
    struct Campo {
        const char* nome;
        std::string TProjeto::*membro;
        // Refers to the range object itself instead of repeating its numbers, so the values tried
        // below follow a changed limit without an edit here.
        const TFaixaCampo& faixa;
        C campo;   // nenhum: os preços, conferidos por ValidarCusto
        int custo; // o campo do custo (1..4) ou 0
        // q is examined only with a distributed load and dv only with a vehicle, so their rows
        // replace this default with DIS and R45; under NAO no value of theirs would be refused.
        const char* sobrecarga = "NAO";
    };
    const Campo campos[] = {
        {"fck", &TProjeto::fck, faixaFck, C::fck, 0},
        {"fcj", &TProjeto::fcj, faixaFcj, C::fcj, 0},
        {"gamaC", &TProjeto::gamaC, faixaGamaC, C::gamaC, 0},
        {"gamaAco", &TProjeto::gamaAco, faixaGamaAco, C::gamaAco, 0},
        {"varAbaixo", &TProjeto::varAbaixo, faixaVarAbaixo, C::varAbaixo, 0},
        {"varAcima", &TProjeto::varAcima, faixaVarAcima, C::varAcima, 0},
        {"gamac", &TProjeto::gamac, faixaGamac, C::gamac, 0},
        {"gamas", &TProjeto::gamas, faixaGamas, C::gamas, 0},
        {"gPP", &TProjeto::gPP, faixaGPP, C::gPP, 0},
        {"gSolo", &TProjeto::gSolo, faixaGSolo, C::gSolo, 0},
        {"gCarga", &TProjeto::gCarga, faixaGCarga, C::gCarga, 0},
        {"gAgua", &TProjeto::gAgua, faixaGAgua, C::gAgua, 0},
        {"cobrimento", &TProjeto::cobrimento, faixaCobrimento, C::cobrimento, 0},
        {"ancoragem", &TProjeto::ancoragem, faixaAncoragem, C::ancoragem, 0},
        {"wmax", &TProjeto::wmax, faixaWmax, C::wmax, 0},
        {"coefImpacto", &TProjeto::coefImpacto, faixaCoefImpacto, C::coefImpacto, 0},
        {"q", &TProjeto::q, faixaQ, C::q, 0, "DIS"},
        {"dv", &TProjeto::dv, faixaDv, C::dv, 0, "R45"},
        {"precoCA60", &TProjeto::precoCA60, faixaPrecoCA60, C::nenhum, 1},
        {"precoCA50", &TProjeto::precoCA50, faixaPrecoCA50, C::nenhum, 2},
        {"precoConcreto", &TProjeto::precoConcreto, faixaPrecoConcreto, C::nenhum, 3},
        {"quantidadePecas", &TProjeto::quantidadePecas, faixaQuantidadePecas, C::nenhum, 4},
    };
    for (const Campo& c : campos) {
        SCOPED_TRACE(c.nome);
        const TFaixaCampo& f = c.faixa;
        // O cobrimento de 10 cm precisa de uma seção com mais de 20 cm de espessura.
        auto conferir = [&](const std::string& valor) -> std::pair<bool, std::string> {
            TProjeto p;
            p.tipoSobrecarga = c.sobrecarga;
            p.h = p.hb = "25";
            p.*c.membro = valor;
            // A section that cannot be computed comes back with a text of its own, which cannot be
            // taken for the range message the caller compares.
            if (!CalcularGeometriaCm(p, p.secao)) return {false, "geometria"};
            // Prices and the number of pieces are checked by ValidarCusto, which names the field
            // by number, not by TCampoEntrada. Those rows return here and do not reach
            // ValidarEntradas.
            if (c.custo) {
                const TResultadoCusto r = ValidarCusto(p);
                if (!r.ok) {
                    EXPECT_EQ(r.campo, c.custo);
                }
                return {r.ok, r.mensagem};
            }
            const TValidacao v = ValidarEntradas(p);
            if (!v.ok) {
                EXPECT_EQ(v.campo, c.campo) << v.mensagem;
            }
            return {v.ok, v.mensagem};
        };
        // Both limits belong to the range. They go in as text with two decimals, the way a user
        // would type them, so a limit with more decimals would be rounded before it is tested.
        for (const double limite : {f.minimo, f.maximo}) {
            const auto [ok, m] = conferir(FormatarNumero(limite, 2));
            EXPECT_TRUE(ok) << FormatarNumero(limite, 2) << ": " << m;
        }
        // Acima do máximo a mensagem é a da faixa.
        for (const std::string& acima : {astronomico, FormatarNumero(f.maximo + 0.01, 2)}) {
            // The second value is one hundredth past the maximum: for steel, whose range ends at
            // 90,00, it is 90,01. The message must be exactly that of the range, so no other rule
            // may answer first.
            const auto [ok, m] = conferir(acima);
            EXPECT_FALSE(ok) << acima.substr(0, 20);
            EXPECT_EQ(m, f.Mensagem());
        }
        // Abaixo do mínimo o mínimo antigo (≥ 15 MPa, maior que zero...) pode falar primeiro.
        for (const std::string& abaixo :
             {FormatarNumero(f.minimo - 0.01, 2), minusculo, std::string("-1,00")})
            EXPECT_FALSE(conferir(abaixo).first) << abaixo.substr(0, 20);
    }
    // The loop takes its expected text from Mensagem itself, so it would not notice a change of
    // wording. These two literals fix the sentence, the two decimals, the unit and the short form
    // returned by Texto.
    EXPECT_EQ(faixaGamaAco.Mensagem(), "O peso específico do aço deverá estar entre 70,00 e 90,00 kN/m³.");
    EXPECT_EQ(faixaQuantidadePecas.Texto(), "de 1,00 a 1000000,00");
}
