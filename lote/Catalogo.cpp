#include "lote/Catalogo.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include <signal.h>
#include <unistd.h>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/ArquivoTexto.h"
#include "arquivos/Configuracoes.h"
#include "arquivos/Gravacao.h"
#include "arquivos/Planilha.h"
#include "calculo/BuscaNorma.h"
#include "calculo/Calculo.h"
#include "calculo/Custo.h"
#include "calculo/Numero.h"
#include "calculo/Sessao.h"
#include "calculo/Validacao.h"
#include "calculo/VerificacaoNormativa.h"
#include "lote/Lote.h"

namespace tervo {

// Gives an empty list for a non-positive step or a reversed range; equal ends give one value.
std::vector<double> TFaixa::Valores() const {
    std::vector<double> v;
    if (passo <= 0 || fim < inicio) return v;
    // Os valores são montados por contagem (não por soma repetida) e arredondados a 2 casas,
    // para que 0,50 + 0,50 + ... dê exatamente os textos esperados.
    const int n = static_cast<int>(std::floor((fim - inicio) / passo + 1e-9));
    // The loop runs n + 1 times: 1,00:4,50:0,50 gives n = 7 and eight values. The 1e-9 keeps the
    // end value when the division lands just under a whole number, as 0.3 / 0.1 does in binary.
    for (int k = 0; k <= n; ++k) {
        const double x = Arredondar(inicio + k * passo, 2);
        // Comparing with the last value is enough, because the values never decrease: 1,00 and
        // 1,004 both round to 1,00 and are kept once.
        if (v.empty() || x != v.back()) v.push_back(x);
    }
    return v;
}

// Writes erro only on failure and never clears it, so the caller can test it after the call. The
// default passoMinimo of 0 adds no limit beyond a positive step.
std::optional<TFaixa> LerFaixa(const std::string& texto, std::string& erro, double passoMinimo,
                               const std::string& unidade) {
    std::vector<std::string> partes;
    size_t a = 0;
    // Empty pieces are kept, so "1:2:" still counts as three parts, the last one empty.
    for (size_t b; (b = texto.find(':', a)) != std::string::npos; a = b + 1)
        partes.push_back(texto.substr(a, b - a));
    partes.push_back(texto.substr(a));
    if (partes.size() != 3) {
        erro = "Faixa \"" + texto + "\" inválida: use início:fim:passo, por exemplo 1,00:4,50:0,50.";
        return std::nullopt;
    }
    auto i = LerNumero(partes[0]), f = LerNumero(partes[1]), p = LerNumero(partes[2]);
    if (!i || !f || !p) {
        erro = "Faixa \"" + texto + "\" inválida: início, fim e passo devem ser números.";
        return std::nullopt;
    }
    // This has to come before the division further down, which needs a step above zero.
    if (*p <= 0 || *f < *i) {
        erro = "Faixa \"" + texto +
               "\" inválida: o passo deve ser maior que zero e o fim não pode ser menor que o início.";
        return std::nullopt;
    }
    // The tolerance keeps a step equal to the minimum from being refused over a binary rounding
    // difference.
    if (*p < passoMinimo - 1e-9) {
        erro = "Faixa \"" + texto + "\" inválida: o passo deve ser de pelo menos " +
               FormatarNumero(passoMinimo, passoMinimo < 1 ? 2 : 0) + " " + unidade +
               " (as medidas são arredondadas a centímetros).";
        return std::nullopt;
    }
    // Bounds the list that Valores builds and keeps its step count well inside an int: 1:102:0,01
    // would need 10100 steps and is refused.
    if ((*f - *i) / *p > 10000) {
        erro = "Faixa \"" + texto + "\" tem valores demais.";
        return std::nullopt;
    }
    return TFaixa{*i, *f, *p};
}

namespace {

std::string Juntar(const std::vector<std::string>& v) {
    std::string r;
    for (const auto& s : v) {
        if (!r.empty()) r += " / ";
        r += s;
    }
    return r;
}

} // namespace

TLinhaCatalogo ProjetarTamanho(const TProjeto& base, const std::vector<TSolo>& solos, double bl, double hl,
                               const std::vector<double>& espessuras, bool norma) {
    (void)solos; // o solo já está no projeto-base (peso e ângulo lidos da lista ao abrir)
    TLinhaCatalogo linha;
    linha.bl = bl;
    linha.hl = hl;
    linha.norma = norma;
    double melhor = std::numeric_limits<double>::infinity();
    TLinhaCatalogo escolhida;
    for (double h : espessuras) {
        TProjeto p = base;
        // O modo e a busca de espessura do projeto-base não valem aqui: o catálogo percorre
        // as espessuras dele e, com --norma, busca as armaduras em cada uma.
        p.modo = "criterios";
        p.espessuraMaxima.clear();
        p.secaoConstante = true;
        p.bl = FormatarNumero(bl, 2);
        p.hl = FormatarNumero(hl, 2);
        p.h = FormatarNumero(h, 0);
        p.mv = p.m;
        p.hb = p.h;
        linha.h = p.h;
        // As regras do diálogo de geometria; passando, os textos são números.
        if (const TValidacao v = ValidarGeometria(p); !v.ok) {
            linha.mensagem = v.mensagem;
            continue;
        }
        CalcularGeometriaCm(p, p.secao);
        TEntradas entradas;
        const double concreto =
            norma && LerNumerosDasEntradas(p, entradas).ok ? CustoConcreto(entradas) : 0.0;
        if (norma && concreto >= melhor) break; // mais grossa não fica mais barata
        TSessao sessao(std::move(p));
        ProgressoMudo mudo;
        ++linha.calculos;
        if (const TResultadoSessao r = sessao.Calcular(mudo); !r.sucesso()) {
            const std::vector<std::string> motivo = r.Motivos();
            linha.mensagem = motivo.empty() ? std::string(textoInterrompido) : Juntar(motivo);
            continue;
        }
        double custoNorma = 0;
        if (norma) {
            // Provado que nada atende, a linha diz as linhas da prova, sem uma tentativa a mais.
            TOpcoesBusca opcoes;
            opcoes.tentativa = false;
            const TResultadoBusca b =
                BuscarArmaduraNorma(sessao.projeto, sessao.modelo, sessao.dim, sessao.escolhas, opcoes);
            if (!b.encontrada) {
                std::vector<std::string> motivo;
                for (const TLinhaNorma& l : b.verificacao.linhas)
                    if (!l.atende && LinhaExigida(l))
                        motivo.push_back("NBR 6118:2014 " + l.itemNorma + ": " + l.local);
                linha.mensagem = motivo.empty() ? b.mensagens.front() : Juntar(motivo);
                continue;
            }
            custoNorma = concreto + b.custoAco;
            if (custoNorma >= melhor) continue;
            linha.governa = TextoGoverna(LinhasQueGovernam(b.verificacao)[0]);
            linha.custoNorma = FormatarNumero(custoNorma, 2);
        }
        linha.sucesso = true;
        linha.mensagem.clear();
        const TEscolhas& escolhas = sessao.escolhas;
        const TListaTela* telas[4] = {&escolhas.CTelFE, &escolhas.CTelFI, &escolhas.CTelBE, &escolhas.CTelBI};
        for (int k = 0; k < 4; ++k) {
            const int i = telas[k]->selecionado;
            linha.telas[k] = i >= 0 && i <= 10 ? catalogoTelas[static_cast<size_t>(i)].designacao : "";
        }
        for (int g = 1; g <= nGrupos; ++g)
            linha.barras[g - 1] = escolhas.barras(g).texto();
        if (const TResultadoCusto custo = sessao.Custo(); custo.ok) {
            linha.concreto = custo.concreto;
            linha.aco = custo.aco;
            linha.taxa = custo.taxa;
            linha.custo = custo.custo;
        }
        if (!norma) return linha;
        melhor = custoNorma;
        escolhida = linha;
    }
    if (std::isfinite(melhor)) {
        escolhida.calculos = linha.calculos;
        return escolhida;
    }
    linha.governa.clear();
    linha.custoNorma.clear();
    return linha;
}

namespace {

// Quotes a field only if it holds a semicolon, a quote or a line break, and doubles inner quotes:
// a"b becomes "a""b". Decimal commas need no quoting because the separator is a semicolon.
std::string CampoCsv(const std::string& s) {
    if (s.find_first_of(";\"\r\n") == std::string::npos) return s;
    std::string r = "\"";
    for (char c : s)
        r += c == '"' ? std::string("\"\"") : std::string(1, c);
    return r + "\"";
}

// "0,98 m³" -> "0,98": as colunas levam a unidade no cabeçalho.
std::string SemUnidade(const std::string& s) {
    size_t p = s.find(' ');
    return p == std::string::npos ? s : s.substr(0, p);
}

} // namespace

std::string CabecalhoCsv(bool norma) {
    return std::string(
               "bl (m);hl (m);h (cm);Tela FE;Tela FI;Tela BE;Tela BI;Barras FE;Barras FI;Barras QE;"
               "Barras QI;Barras BE;Barras BI;Concreto (m³);Aço (kg);Taxa (kg/m³);Custo (UM);Mensagem") +
           (norma ? ";Governa (NBR 6118);Concreto e aço de uma peça (UM)" : "");
}

std::string LinhaCsv(const TLinhaCatalogo& l) {
    std::vector<std::string> c = {FormatarNumero(l.bl, 2), FormatarNumero(l.hl, 2), l.sucesso ? l.h : ""};
    for (const auto& t : l.telas)
        c.push_back(l.sucesso ? t : "");
    for (const auto& b : l.barras)
        c.push_back(l.sucesso ? b : "");
    for (const auto* v : {&l.concreto, &l.aco, &l.taxa, &l.custo})
        c.push_back(l.sucesso ? SemUnidade(*v) : "");
    c.push_back(l.sucesso ? "" : l.mensagem);
    if (l.norma) {
        c.push_back(l.sucesso ? l.governa : "");
        c.push_back(l.sucesso ? l.custoNorma : "");
    }
    std::string r;
    for (size_t k = 0; k < c.size(); ++k) {
        if (k) r += ';';
        r += CampoCsv(c[k]);
    }
    return r;
}

bool SaidaPlanilha(const std::string& caminho) {
    if (caminho.size() < 5) return false;
    std::string fim = caminho.substr(caminho.size() - 5);
    for (char& c : fim)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return fim == ".xlsx";
}

std::string PlanilhaCatalogo(const std::vector<TLinhaCatalogo>& linhas, bool norma, std::string& bytes) {
    TFolhaPlanilha f;
    f.nome = "Catálogo";
    TTabelaPlanilha t;
    // Os mesmos cabeçalhos do CSV.
    const std::string cab = CabecalhoCsv(norma);
    for (size_t a = 0, b; a <= cab.size(); a = b + 1) {
        b = cab.find(';', a);
        if (b == std::string::npos) b = cab.size();
        t.cabecalho.push_back(cab.substr(a, b - a));
    }
    auto numeroOuVazio = [](const std::string& texto, int casas) {
        const auto v = LerNumero(SemUnidade(texto));
        return v ? Numero(*v, casas) : Texto(texto);
    };
    for (const TLinhaCatalogo& l : linhas) {
        std::vector<TCelulaPlanilha> c = {Numero(l.bl, 2), Numero(l.hl, 2),
                                          l.sucesso ? numeroOuVazio(l.h, 0) : Texto("")};
        for (const auto& x : l.telas)
            c.push_back(Texto(l.sucesso ? x : ""));
        for (const auto& x : l.barras)
            c.push_back(Texto(l.sucesso ? x : ""));
        for (const auto* v : {&l.concreto, &l.aco, &l.taxa, &l.custo})
            c.push_back(l.sucesso ? numeroOuVazio(*v, 2) : Texto(""));
        c.push_back(Texto(l.sucesso ? "" : l.mensagem));
        if (norma) {
            c.push_back(Texto(l.sucesso ? l.governa : ""));
            c.push_back(l.sucesso ? numeroOuVazio(l.custoNorma, 2) : Texto(""));
        }
        t.linhas.push_back(std::move(c));
    }
    f.tabelas.push_back(std::move(t));
    return GerarPlanilha({f}, "Catálogo", bytes);
}

namespace {

// A trava guarda só a entrega de uma linha (microssegundos): quem a encontra ocupada tenta
// de novo por um instante antes de dormir, porque adormecer e ser acordado custa dezenas de
// microssegundos, mais que a espera.
void TravarCurto(std::unique_lock<std::mutex>& trava) {
    for (int tentativa = 0; tentativa < 256; ++tentativa) {
        if (trava.try_lock()) return;
        std::this_thread::yield();
    }
    trava.lock();
}

} // namespace

int ExecutarCatalogo(const TProjeto& base, const std::vector<TSolo>& solos, const TOpcoesCatalogo& opcoes,
                     const std::function<void(const TLinhaCatalogo&)>& gravar,
                     const std::function<void(int, int)>& andamento, const std::atomic<bool>& parar) {
    std::vector<std::pair<double, double>> tamanhos;
    for (double bl : opcoes.larguras.Valores())
        for (double hl : opcoes.alturas.Valores())
            tamanhos.emplace_back(bl, hl);
    const std::vector<double> espessuras = opcoes.espessuras.Valores();
    const int total = static_cast<int>(tamanhos.size());

    // Cada tamanho em cálculo tem a sua análise na memória (alguns MB): mais linhas de
    // execução do que núcleos não calculam mais depressa, só somam memória (1 024 pedidas
    // tomavam 3,9 GB). O pedido vale até o número de núcleos e de tamanhos.
    const int nucleos = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int linhas = opcoes.linhasExecucao > 0 ? std::min(opcoes.linhasExecucao, nucleos) : nucleos;
    linhas = std::max(1, std::min(linhas, total));

    std::mutex trava;
    std::map<int, TLinhaCatalogo> aguardando; // terminados fora de ordem
    std::atomic<int> proximo{0};
    std::atomic<int> proximoGravar{0};
    int feitos = 0;
    // Quem pega um tamanho além da janela espera a gravação alcançá-lo.
    std::mutex travaJanela;
    std::condition_variable janelaAndou;

    // Cada linha de execução pega o próximo tamanho; a gravação sai na ordem dos tamanhos.
    // As linhas que terminam antes de uma anterior esperam por ela na memória, e um tamanho
    // lento deixaria as outras acumularem sem fim: nenhum tamanho começa mais de
    // janelaLinhasCatalogo à frente do próximo a gravar. O tamanho que se espera nunca está
    // além da janela, de modo que a espera sempre termina.
    auto trabalhar = [&]() {
        for (;;) {
            if (parar.load()) return;
            const int k = proximo.fetch_add(1);
            if (k >= total) return;
            if (k >= proximoGravar.load() + janelaLinhasCatalogo) {
                std::unique_lock<std::mutex> j(travaJanela);
                // Com prazo, para ver o pedido de parada (um sinal não acorda a espera).
                while (k >= proximoGravar.load() + janelaLinhasCatalogo && !parar.load())
                    janelaAndou.wait_for(j, std::chrono::milliseconds(50));
                if (parar.load()) return;
            }
            TLinhaCatalogo l =
                ProjetarTamanho(base, solos, tamanhos[static_cast<size_t>(k)].first,
                                tamanhos[static_cast<size_t>(k)].second, espessuras, opcoes.norma);
            l.csv = LinhaCsv(l); // fora da trava: as outras linhas de execução não esperam por isto
            std::unique_lock<std::mutex> g(trava, std::defer_lock);
            TravarCurto(g);
            aguardando.emplace(k, std::move(l));
            ++feitos;
            bool andou = false;
            while (!aguardando.empty() && aguardando.begin()->first == proximoGravar.load()) {
                gravar(aguardando.begin()->second);
                aguardando.erase(aguardando.begin());
                proximoGravar.fetch_add(1);
                andou = true;
            }
            if (andamento) andamento(feitos, total);
            g.unlock();
            if (andou) {
                // Pela trava da janela: quem acabou de conferir a janela não perde o aviso.
                { const std::lock_guard<std::mutex> j(travaJanela); }
                janelaAndou.notify_all();
            }
        }
    };
    std::vector<std::thread> grupo;
    for (int t = 0; t < linhas; ++t)
        grupo.emplace_back(trabalhar);
    for (auto& t : grupo)
        t.join();
    return proximoGravar.load();
}

namespace {

// At namespace scope because a signal handler receives no context; the handler does nothing but
// store into it, as little else is allowed there.
std::atomic<bool> pedidoParada{false};
extern "C" void AoInterromper(int) {
    pedidoParada.store(true);
}

// Ctrl+C e SIGTERM só pedem a parada: as linhas prontas são gravadas e o arquivo fecha
// inteiro. Os tratadores anteriores voltam no fim (o comando também roda dentro de testes).
class TSinaisParada {
  public:
    TSinaisParada() {
        // Zeroed, so SA_RESTART is off and a blocked write may come back with EINTR, which
        // Descarregar retries.
        struct sigaction acao {};
        acao.sa_handler = AoInterromper;
        sigemptyset(&acao.sa_mask);
        sigaction(SIGINT, &acao, &int_);
        sigaction(SIGTERM, &acao, &term_);
    }
    ~TSinaisParada() {
        sigaction(SIGINT, &int_, nullptr);
        sigaction(SIGTERM, &term_, nullptr);
    }

  private:
    struct sigaction int_ {
    }, term_{};
};

// Rounds to whole seconds first: 3725.4 gives 1:02:05.
std::string Duracao(double s) {
    const int t = static_cast<int>(std::lround(s));
    char b[32];
    std::snprintf(b, sizeof b, "%d:%02d:%02d", t / 3600, (t / 60) % 60, t % 60);
    return b;
}

void AjudaCatalogo() {
    std::cout
        << "Uso: tervo-lote catalogo BASE.tvo --larguras INI:FIM:PASSO --alturas INI:FIM:PASSO\n"
           "                         [--espessuras INI:FIM:PASSO] [--linhas N] [-o catalogo.csv|.xlsx|-]\n"
           "                         [--norma] [--parcial]\n"
           "\n"
           "Para cada largura livre x altura livre (m), parte dos demais dados do projeto-base,\n"
           "procura a menor espessura (cm; seção constante, mísula do projeto-base) que passa\n"
           "por todas as etapas do cálculo e grava uma linha CSV (ponto e vírgula, vírgula\n"
           "decimal, UTF-8). Padrão das espessuras: 15:30:1. --linhas: linhas de execução\n"
           "(padrão e máximo: os núcleos). --norma: em cada espessura, as telas e barras de menor\n"
           "custo de aço que atendem a toda a verificação pela NBR 6118:2014; a espessura sobe\n"
           "só quando nenhuma armadura atende ou quando a mais grossa sai mais barata (concreto\n"
           "e aço); o CSV ganha a linha que governa e esse custo. Sem -o, ou com -o -, o CSV sai na\n"
           "saída padrão. Um nome terminado em .xlsx grava o catálogo como planilha (folha\n"
           "\"Catálogo\", as medidas e os totais como números).\n"
           "Passo mínimo: 0,01 m nas larguras e alturas, 1 cm nas espessuras; a grade tem no\n"
           "máximo "
        << maximoTamanhosCatalogo
        << " tamanhos (larguras x alturas).\n"
           "O arquivo só substitui o anterior quando termina inteiro. Ctrl+C (ou SIGTERM) para\n"
           "o cálculo e deixa o arquivo anterior como estava; com --parcial, as linhas já\n"
           "prontas são gravadas no lugar dele. Na saída padrão as linhas prontas já saíram.\n";
}

// O destino do CSV: um arquivo (pelo temporário, trocado no fim) ou a saída padrão. As
// linhas se acumulam num buffer gravado no máximo quatro vezes por segundo e no fim.
class TDestinoCsv {
  public:
    explicit TDestinoCsv(const std::string& arquivo) : arquivo_(arquivo) {
        if (!arquivo.empty()) saida_ = std::make_unique<TSaidaAtomica>(arquivo);
    }
    std::string Abrir() { return saida_ ? saida_->Abrir() : std::string(); }
    // Acrescenta uma linha; grava o buffer quando passou o intervalo. Falso depois de uma falha.
    bool Acrescentar(const std::string& linha, bool final) {
        if (!erro_.empty()) return false;
        buffer_ += linha;
        buffer_ += '\n';
        ++noBuffer_;
        const auto agora = std::chrono::steady_clock::now();
        if (final || buffer_.size() > (1u << 20) || agora - ultima_ >= std::chrono::milliseconds(250)) {
            ultima_ = agora;
            return Descarregar();
        }
        return true;
    }
    bool Descarregar() {
        if (!erro_.empty()) return false;
        if (buffer_.empty()) return true;
        if (saida_) {
            erro_ = saida_->Escrever(buffer_);
        } else {
            for (size_t feito = 0; feito < buffer_.size();) {
                const ssize_t n = ::write(STDOUT_FILENO, buffer_.data() + feito, buffer_.size() - feito);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) {
                    erro_ = "Não foi possível escrever na saída padrão: " +
                            DescreverErroGravacao(n < 0 ? errno : EIO, ".") + ".";
                    break;
                }
                feito += static_cast<size_t>(n);
            }
        }
        if (!erro_.empty()) return false;
        gravadas_ += noBuffer_;
        noBuffer_ = 0;
        buffer_.clear();
        return true;
    }
    std::string Concluir() {
        if (!Descarregar()) return erro_;
        if (saida_) erro_ = saida_->Concluir();
        return erro_;
    }
    const std::string& erro() const { return erro_; }
    bool arquivo() const { return saida_ != nullptr; }
    // Apaga o temporário: o arquivo anterior fica como estava.
    void Descartar() {
        if (saida_) saida_->Descartar();
        descartado_ = true;
    }
    bool descartado() const { return descartado_; }
    // Linhas (cabeçalho incluído) que já saíram do buffer.
    long long gravadas() const { return gravadas_; }

  private:
    std::string arquivo_;
    std::unique_ptr<TSaidaAtomica> saida_;
    std::string buffer_, erro_;
    long long noBuffer_ = 0, gravadas_ = 0;
    bool descartado_ = false;
    std::chrono::steady_clock::time_point ultima_ = std::chrono::steady_clock::now();
};

} // namespace

int ExecutarComandoCatalogo(int argc, char** argv) {
    std::string arquivo, saida, erro;
    bool parcial = false;
    std::optional<TFaixa> larguras, alturas;
    TOpcoesCatalogo opcoes;
    for (int k = 2; k < argc; ++k) {
        std::string a = argv[k];
        auto valor = [&]() -> std::string {
            if (k + 1 >= argc) {
                erro = "Falta o valor de " + a + ".";
                return "";
            }
            return argv[++k];
        };
        if (a == "--help" || a == "-h") {
            AjudaCatalogo();
            return 0;
        } else if (a == "--larguras") {
            larguras = LerFaixa(valor(), erro, passoMinimoMedida, "m");
        } else if (a == "--alturas") {
            alturas = LerFaixa(valor(), erro, passoMinimoMedida, "m");
        } else if (a == "--espessuras") {
            auto e = LerFaixa(valor(), erro, passoMinimoEspessura, "cm");
            if (e) opcoes.espessuras = *e;
        } else if (a == "--linhas") {
            auto n = LerInteiro(valor());
            if (!n || *n < 1 || *n > 1024)
                erro = "--linhas deve ser um inteiro de 1 a 1024.";
            else
                opcoes.linhasExecucao = static_cast<int>(*n);
        } else if (a == "--norma") {
            opcoes.norma = true;
        } else if (a == "--parcial") {
            parcial = true;
        } else if (a == "-o") {
            saida = valor();
            if (erro.empty() && saida.empty())
                erro = "Informe o arquivo de saída depois de -o (ou - para a saída padrão).";
        } else if (arquivo.empty() && !a.empty() && a[0] != '-') {
            arquivo = a;
        } else {
            erro = "Opção desconhecida: " + a;
        }
        if (!erro.empty()) break;
    }
    if (erro.empty() && arquivo.empty()) erro = "Informe o projeto-base (.tvo).";
    if (erro.empty() && (!larguras || !alturas)) erro = "Informe --larguras e --alturas.";
    if (erro.empty()) {
        const long long n = static_cast<long long>(larguras->Valores().size()) *
                            static_cast<long long>(alturas->Valores().size());
        if (n > maximoTamanhosCatalogo)
            erro = "A grade tem " + std::to_string(n) + " tamanhos (larguras x alturas); o máximo é " +
                   std::to_string(maximoTamanhosCatalogo) + ". Aumente os passos ou estreite as faixas.";
    }
    if (!erro.empty()) {
        std::cerr << erro << "\n";
        AjudaCatalogo();
        return 2;
    }
    opcoes.larguras = *larguras;
    opcoes.alturas = *alturas;
    if (saida == "-") saida.clear();

    std::vector<std::string> avisos;
    const std::vector<TSolo> solos = SolosDaPasta(".", avisos);
    for (const std::string& a : avisos)
        std::cerr << "Aviso: " << a << "\n";
    if (!saida.empty()) {
        // O CSV nunca toma o lugar do projeto-base nem dos dados do programa.
        if (const std::string e = ConferirSaida(saida, ".", {arquivo}); !e.empty()) {
            std::cerr << e << "\n";
            return 2;
        }
    }
    TLeituraProjeto lido = LerProjeto(arquivo, TProjeto{}, solos);
    if (!lido.ok) {
        std::cerr << lido.mensagem << "\n";
        return 2;
    }

    // Em .xlsx as linhas ficam na memória e a planilha é gravada no fim, pelo mesmo
    // temporário (aberto já aqui, para que uma pasta sem permissão pare antes do cálculo).
    const bool planilha = SaidaPlanilha(saida);
    TDestinoCsv destino(planilha ? std::string() : saida);
    std::unique_ptr<TSaidaAtomica> saidaPlanilha;
    std::vector<TLinhaCatalogo> linhasPlanilha;
    if (planilha) {
        saidaPlanilha = std::make_unique<TSaidaAtomica>(saida);
        if (const std::string e = saidaPlanilha->Abrir(); !e.empty()) {
            std::cerr << e << "\n";
            return 2;
        }
    } else if (const std::string e = destino.Abrir(); !e.empty()) {
        std::cerr << e << "\n";
        return 2;
    }
    if (!planilha) destino.Acrescentar(CabecalhoCsv(opcoes.norma), false);

    pedidoParada.store(false);
    TSinaisParada sinais;
    const auto inicio = std::chrono::steady_clock::now();
    double ultimaAtualizacao = -1;
    auto andamento = [&](int feitos, int total) {
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        // A barra é redesenhada no máximo dez vezes por segundo, e sempre no fim.
        if (feitos < total && s - ultimaAtualizacao < 0.1) return;
        ultimaAtualizacao = s;
        const double resta = feitos > 0 ? s * (total - feitos) / feitos : 0;
        const int largura = 30, cheio = total > 0 ? feitos * largura / total : largura;
        std::cerr << "\r[" << std::string(static_cast<size_t>(cheio), '#')
                  << std::string(static_cast<size_t>(largura - cheio), '.') << "] " << feitos << "/" << total
                  << "  decorrido " << Duracao(s) << "  restante " << Duracao(resta) << std::flush;
    };
    int semServir = 0;
    const int entregues = ExecutarCatalogo(
        lido.projeto, solos, opcoes,
        [&](const TLinhaCatalogo& l) {
            // Uma falha de gravação para tudo: calcular o resto não teria onde ficar.
            if (planilha)
                linhasPlanilha.push_back(l);
            else if (!destino.Acrescentar(l.csv.empty() ? LinhaCsv(l) : l.csv, false))
                pedidoParada.store(true);
            if (!l.sucesso) ++semServir;
        },
        andamento, pedidoParada);
    std::cerr << "\n";
    const int total = static_cast<int>(opcoes.larguras.Valores().size() * opcoes.alturas.Valores().size());
    std::string falha;
    if (planilha) {
        // Interrompido, a planilha anterior só dá lugar às linhas prontas com --parcial.
        if (pedidoParada.load() && !parcial) {
            saidaPlanilha->Descartar();
        } else {
            std::string bytes;
            falha = PlanilhaCatalogo(linhasPlanilha, opcoes.norma, bytes);
            if (falha.empty()) falha = saidaPlanilha->Escrever(bytes);
            if (falha.empty()) falha = saidaPlanilha->Concluir();
            if (!falha.empty()) saidaPlanilha->Descartar();
        }
    } else {
        // Interrompido, o arquivo anterior (um catálogo inteiro) só dá lugar às linhas prontas
        // quando o usuário pediu --parcial.
        if (pedidoParada.load() && destino.erro().empty() && destino.arquivo() && !parcial)
            destino.Descartar();
        falha = !destino.erro().empty() ? destino.erro()
                : destino.descartado()  ? std::string()
                                        : destino.Concluir();
    }
    if (!falha.empty()) {
        std::cerr << falha << "\n";
        if (planilha || destino.arquivo())
            std::cerr << "Parado em " << entregues << " de " << total
                      << " tamanhos calculados; nenhuma linha foi gravada em \"" << saida << "\".\n";
        else
            std::cerr << "Parado: " << std::max(0LL, destino.gravadas() - 1) << " de " << total
                      << " tamanhos gravados na saída padrão.\n";
        return 2;
    }
    if (pedidoParada.load()) {
        if (!destino.arquivo() || parcial)
            std::cerr << "Interrompido: " << entregues << " de " << total << " tamanhos gravados.\n";
        else
            std::cerr << "Interrompido: " << entregues << " de " << total << " tamanhos calculados; \""
                      << saida << "\" não foi alterado (use --parcial para gravar as linhas prontas).\n";
        return 1;
    }
    std::cerr << entregues << " tamanhos; " << semServir << " sem espessura que sirva.\n";
    return 0;
}

} // namespace tervo
