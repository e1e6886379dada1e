// As transações da sessão: o que cada uma deixa na sessão quando passa, quando para e
// quando é recusada.
#include <gtest/gtest.h>

#include <string>

#include "calculo/Sessao.h"
#include "comum/EntradasExtremas.h"
#include "comum/Exemplos.h"

namespace tervo {
namespace {

// Registra sem esperar.
struct ProgressoAnotado : Progresso {
    std::vector<std::string> mensagens;
    void mensagem(std::string_view t) override { mensagens.emplace_back(t); }
    void pausar(int) override {}
};

// Uma sessão com um projeto aberto com sucesso: a das telas da área mínima e a primeira
// opção de cada lista de barras.
TSessao Aberta(const TProjeto& p, TPosicoesEscolhas& posicoes) {
    TSessao s;
    ProgressoMudo mudo;
    TSessao calculada(p);
    EXPECT_TRUE(calculada.Calcular(mudo).sucesso());
    posicoes = PosicoesDe(calculada.escolhas);
    EXPECT_TRUE(s.Abrir(p, posicoes, mudo).sucesso());
    return s;
}

} // namespace

// A falha na cortante do exemplo: o resultado diz onde parou e por quê, com as mesmas
// mensagens que o progresso recebeu; o modelo interrompido fica na sessão (é o que o JSON
// do tervo-lote e a janela do programador mostram).
TEST(Sessao, CalculoInterrompidoDizEtapaEMotivo) {
    const json::Valor j = teste::LerExemplo("exemplo_falha_cortante");
    TSessao s(teste::ProjetoDoExemplo("exemplo_falha_cortante"));
    ProgressoAnotado progresso;
    const TResultadoSessao r = s.Calcular(progresso);
    EXPECT_EQ(r.desfecho, TDesfecho::interrompido);
    EXPECT_EQ(r.etapa, TEtapaSessao::calculo);
    EXPECT_EQ(r.parada, TEtapaCalculo::cortante);
    EXPECT_EQ(r.mensagens, teste::Textos(j["mensagens"]));
    EXPECT_EQ(r.mensagens, progresso.mensagens);
    EXPECT_EQ(r.Motivos(), (std::vector<std::string>{"Problema com a força cortante no flanco",
                                                     "Aumente a espessura e recalcule"}));
    EXPECT_STREQ(r.status(), textoInterrompido);
    EXPECT_TRUE(s.modelo.processamentoInterrompido);
    EXPECT_GT(s.modelo.nCasos, 0);
    EXPECT_EQ(s.Diagnostico().nIteracoes, std::to_string(s.modelo.nIteracoes));
}

// A etapa que parou vem do cálculo, não das mensagens: numa tabela, a cortante do exemplo, a
// flexão com dez vezes a carga do exemplo (fora dos domínios: tervo-lote calcular, q =
// 1000 kN/m²) e a solução do sistema com o Ec no maior double, cuja falha numérica é
// anunciada, como sempre, com todas as mensagens da solução; a sessão guarda o mesmo
// resultado e os resultados não valem.
TEST(Sessao, EtapaDaParadaGravadaPeloCalculo) {
    TProjeto flexao = teste::ProjetoDoExemplo("exemplo_falha_cortante");
    flexao.q = "1000,00";
    TProjeto sistema;
    for (const teste::Caso& c : teste::Casos())
        if (std::string(c.nome) == "Ec perto do maior double") c.ajustar(sistema);
    CalcularGeometriaCm(sistema, sistema.secao);
    const struct {
        TProjeto projeto;
        TEtapaCalculo parada;
        const char* motivo;
    } casos[] = {
        {teste::ProjetoDoExemplo("exemplo_falha_cortante"), TEtapaCalculo::cortante,
         "Problema com a força cortante no flanco"},
        {flexao, TEtapaCalculo::dimensionando, "O dimensionamento está fora dos domínios 2, 3 ou 4"},
        {sistema, TEtapaCalculo::sistema, "Falha numérica na solução do sistema ("},
    };
    for (const auto& c : casos) {
        TSessao s(c.projeto);
        ProgressoMudo mudo;
        const TResultadoSessao r = s.Calcular(mudo);
        EXPECT_EQ(r.desfecho, TDesfecho::interrompido) << c.motivo;
        EXPECT_EQ(r.parada, c.parada) << c.motivo;
        EXPECT_EQ(s.resultado.parada, c.parada) << c.motivo;
        EXPECT_EQ(s.resultado.mensagens, r.mensagens) << c.motivo;
        ASSERT_FALSE(r.motivos.empty()) << c.motivo;
        EXPECT_EQ(r.motivos.front().rfind(c.motivo, 0), 0u) << r.motivos.front();
        EXPECT_FALSE(s.resultadosValidos()) << c.motivo;
    }
}

// Se os resultados valem é da sessão (a janela só habilita os comandos a partir dela): um
// Calcular ou um Abrir com sucesso os validam; uma entrada mudada, uma malha nova e o Novo,
// não. O Novo começa sem escolhas de armadura.
TEST(Sessao, ResultadosValidosSemJanela) {
    ProgressoMudo mudo;
    TSessao s(teste::ProjetoDoExemplo("exemplo_veiculo_agua"));
    EXPECT_FALSE(s.resultadosValidos());
    ASSERT_TRUE(s.Calcular(mudo).sucesso());
    EXPECT_TRUE(s.resultadosValidos());
    s.Invalidar();
    EXPECT_FALSE(s.resultadosValidos());
    ASSERT_TRUE(s.Calcular(mudo).sucesso());
    s.Remalhar();
    EXPECT_FALSE(s.resultadosValidos());
    ASSERT_TRUE(s.Calcular(mudo).sucesso());
    const TPosicoesEscolhas posicoes = PosicoesDe(s.escolhas);
    s.Novo({});
    EXPECT_FALSE(s.resultadosValidos());
    EXPECT_TRUE(s.escolhas == TEscolhas{});
    EXPECT_EQ(s.projeto.tipoSobrecarga, "RET");
    ASSERT_TRUE(s.Abrir(teste::ProjetoDoExemplo("exemplo_veiculo_agua"), posicoes, mudo).sucesso());
    EXPECT_TRUE(s.resultadosValidos());
}

// A troca de barra depois de um cálculo que parou antes dos esforços (sem malha: as seções
// de dimensionamento ficam fora dos elementos) não lê fora das matrizes: não há o que
// verificar, e a troca passa.
TEST(Sessao, ReverificarBarrasSemEsforcosNaoLeForaDoModelo) {
    TSessao s;
    ProgressoAnotado progresso;
    ASSERT_EQ(s.Calcular(progresso).desfecho, TDesfecho::interrompido);
    ASSERT_GT(s.modelo.nCasos, 0);
    ASSERT_LT(s.modelo.an2, 1);
    for (int g = 1; g <= nGrupos; ++g) {
        s.escolhas.barras(g).opcoes = {"7 d8,0 c=415cm  -  (3,5% abaixo)"};
        s.escolhas.barras(g).selecionado = 0;
    }
    std::array<int, 7> aceitas{};
    EXPECT_TRUE(s.ReverificarBarras(aceitas, progresso).sucesso());
    EXPECT_TRUE(s.dim.fissuracaoBarras.empty());
}

// Uma posição de barras que não cabe nas listas refeitas recusa a abertura inteira: a
// sessão fica como estava, também as escolhas e o modelo.
TEST(Sessao, AberturaRecusadaNaoMudaNada) {
    TPosicoesEscolhas posicoes{};
    TSessao s = Aberta(TProjeto{}, posicoes);
    const TProjeto projetoAntes = s.projeto;
    const TEscolhas escolhasAntes = s.escolhas;
    const int nosAntes = s.modelo.nNos;

    TProjeto outro = teste::ProjetoDoExemplo("exemplo_veiculo_agua");
    TPosicoesEscolhas ruins = posicoes;
    ruins[4] = 999; // CBarFE
    ProgressoMudo mudo;
    const TResultadoSessao r = s.Abrir(outro, ruins, mudo);
    EXPECT_EQ(r.desfecho, TDesfecho::recusado);
    EXPECT_EQ(r.etapa, TEtapaSessao::posicoesBarras);
    ASSERT_EQ(r.mensagens.size(), 1u);
    EXPECT_NE(r.mensagens[0].find("CBarFE"), std::string::npos) << r.mensagens[0];
    EXPECT_EQ(s.projeto.bl, projetoAntes.bl);
    EXPECT_EQ(s.projeto.tipoSobrecarga, projetoAntes.tipoSobrecarga);
    EXPECT_TRUE(s.escolhas == escolhasAntes);
    EXPECT_EQ(s.modelo.nNos, nosAntes);
}

// Um projeto cujo cálculo silencioso para é aberto assim mesmo (o usuário corrige e
// calcula de novo): o projeto, a malha nova e as telas guardadas ficam na sessão.
TEST(Sessao, AberturaComCalculoInterrompidoAbreOProjeto) {
    TPosicoesEscolhas posicoes{};
    TSessao s = Aberta(TProjeto{}, posicoes);
    TProjeto p = teste::ProjetoDoExemplo("exemplo_veiculo_agua");
    p.tipoSobrecarga = "XYZ"; // a conferência antes das cargas o recusa
    TPosicoesEscolhas guardadas{3, 4, 5, 6, 0, 0, 0, 0, 0, 0};
    ProgressoAnotado progresso;
    const TResultadoSessao r = s.Abrir(p, guardadas, progresso);
    EXPECT_EQ(r.desfecho, TDesfecho::interrompido);
    EXPECT_EQ(r.etapa, TEtapaSessao::calculo);
    EXPECT_EQ(r.parada, TEtapaCalculo::cargaNodal);
    EXPECT_EQ(r.mensagens, progresso.mensagens);
    EXPECT_EQ(s.projeto.tipoSobrecarga, "XYZ");
    EXPECT_EQ(s.projeto.bl, "2,50");
    EXPECT_EQ(s.escolhas.CTelFE.selecionado, 3);
    EXPECT_EQ(s.escolhas.CTelBI.selecionado, 6);
    EXPECT_TRUE(s.modelo.processamentoInterrompido);
}

// Abrir um projeto com as escolhas que o cálculo faria dá as mesmas listas e o custo do
// cálculo completo, com os textos do custo reescritos com duas casas.
TEST(Sessao, AberturaRefazListasECusto) {
    TProjeto p = teste::ProjetoDoExemplo("exemplo_secao_variavel");
    p.precoCA60 = "5";
    TPosicoesEscolhas posicoes{};
    TSessao s = Aberta(p, posicoes);
    EXPECT_EQ(PosicoesDe(s.escolhas), posicoes);
    EXPECT_EQ(s.projeto.precoCA60, "5,00");
    teste::Execucao calculada(teste::ProjetoDoExemplo("exemplo_secao_variavel"));
    for (int g = 1; g <= nGrupos; ++g)
        EXPECT_EQ(s.escolhas.barras(g).opcoes, calculada.escolhas.barras(g).opcoes) << g;
}

// A troca de tela parte do zero como um cálculo: uma parada anterior não congela as listas.
TEST(Sessao, RedimensionarParteDoZero) {
    TPosicoesEscolhas posicoes{};
    TProjeto carregado;
    carregado.tipoSobrecarga = "DIS", carregado.q = "30,00", carregado.aguaInterna = true;
    TSessao s = Aberta(carregado, posicoes);
    ASSERT_NE(s.escolhas.CBarBE.texto(), textoSemBarras);
    s.modelo.processamentoInterrompido = true;
    s.escolhas.CTelBE.selecionado = 10; // a tela mais pesada cobre a base
    ProgressoMudo mudo;
    const TResultadoSessao r = s.Redimensionar(mudo);
    EXPECT_TRUE(r.sucesso()) << (r.mensagens.empty() ? "" : r.mensagens.back());
    EXPECT_FALSE(s.modelo.processamentoInterrompido);
    EXPECT_EQ(s.escolhas.CBarBE.opcoes, std::vector<std::string>{textoSemBarras});
}

} // namespace tervo
