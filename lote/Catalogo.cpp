#include "lote/Catalogo.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/Configuracoes.h"
#include "calculo/Calculo.h"
#include "calculo/Custo.h"
#include "calculo/Numero.h"
#include "calculo/Sessao.h"
#include "calculo/Validacao.h"
#include "lote/Lote.h"

namespace tervo {

std::vector<double> TFaixa::Valores() const {
    std::vector<double> v;
    if (passo <= 0 || fim < inicio) return v;
    // Os valores são montados por contagem (não por soma repetida) e arredondados a 2 casas,
    // para que 0,50 + 0,50 + ... dê exatamente os textos esperados.
    const int n = static_cast<int>(std::floor((fim - inicio) / passo + 1e-9));
    for (int k = 0; k <= n; ++k)
        v.push_back(Arredondar(inicio + k * passo, 2));
    return v;
}

std::optional<TFaixa> LerFaixa(const std::string& texto, std::string& erro) {
    std::vector<std::string> partes;
    size_t a = 0;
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
    if (*p <= 0 || *f < *i) {
        erro = "Faixa \"" + texto +
               "\" inválida: o passo deve ser maior que zero e o fim não pode ser menor que o início.";
        return std::nullopt;
    }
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
                               const std::vector<double>& espessuras) {
    (void)solos; // o solo já está no projeto-base (peso e ângulo lidos da lista ao abrir)
    TLinhaCatalogo linha;
    linha.bl = bl;
    linha.hl = hl;
    for (double h : espessuras) {
        TProjeto p = base;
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
        TSessao sessao(std::move(p));
        ProgressoMudo mudo;
        ++linha.calculos;
        if (const TResultadoSessao r = sessao.Calcular(mudo); !r.sucesso()) {
            const std::vector<std::string> motivo = r.Motivos();
            linha.mensagem = motivo.empty() ? std::string(textoInterrompido) : Juntar(motivo);
            continue;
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
        return linha;
    }
    return linha;
}

namespace {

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

std::string CabecalhoCsv() {
    return "bl (m);hl (m);h (cm);Tela FE;Tela FI;Tela BE;Tela BI;Barras FE;Barras FI;Barras QE;Barras QI;"
           "Barras BE;Barras BI;Concreto (m³);Aço (kg);Taxa (kg/m³);Custo (UM);Mensagem";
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
    std::string r;
    for (size_t k = 0; k < c.size(); ++k) {
        if (k) r += ';';
        r += CampoCsv(c[k]);
    }
    return r;
}

int ExecutarCatalogo(const TProjeto& base, const std::vector<TSolo>& solos, const TOpcoesCatalogo& opcoes,
                     const std::function<void(const TLinhaCatalogo&)>& gravar,
                     const std::function<void(int, int)>& andamento, const std::atomic<bool>& parar) {
    std::vector<std::pair<double, double>> tamanhos;
    for (double bl : opcoes.larguras.Valores())
        for (double hl : opcoes.alturas.Valores())
            tamanhos.emplace_back(bl, hl);
    const std::vector<double> espessuras = opcoes.espessuras.Valores();
    const int total = static_cast<int>(tamanhos.size());

    int linhas = opcoes.linhasExecucao > 0
                     ? opcoes.linhasExecucao
                     : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    linhas = std::max(1, std::min(linhas, total));

    std::mutex trava;
    std::condition_variable prontos;
    std::map<int, TLinhaCatalogo> aguardando; // terminados fora de ordem
    int proximo = 0, proximoGravar = 0, feitos = 0;

    // Cada linha de execução pega o próximo tamanho; a gravação sai na ordem dos tamanhos.
    auto trabalhar = [&]() {
        for (;;) {
            int k;
            {
                std::lock_guard<std::mutex> g(trava);
                if (parar.load() || proximo >= total) return;
                k = proximo++;
            }
            TLinhaCatalogo l = ProjetarTamanho(base, solos, tamanhos[static_cast<size_t>(k)].first,
                                               tamanhos[static_cast<size_t>(k)].second, espessuras);
            std::lock_guard<std::mutex> g(trava);
            aguardando.emplace(k, std::move(l));
            ++feitos;
            while (!aguardando.empty() && aguardando.begin()->first == proximoGravar) {
                gravar(aguardando.begin()->second);
                aguardando.erase(aguardando.begin());
                ++proximoGravar;
            }
            if (andamento) andamento(feitos, total);
        }
    };
    std::vector<std::thread> grupo;
    for (int t = 0; t < linhas; ++t)
        grupo.emplace_back(trabalhar);
    for (auto& t : grupo)
        t.join();
    return proximoGravar;
}

namespace {

std::atomic<bool> pedidoParada{false};
extern "C" void AoInterromper(int) {
    pedidoParada.store(true);
}

std::string Duracao(double s) {
    const int t = static_cast<int>(std::lround(s));
    char b[32];
    std::snprintf(b, sizeof b, "%d:%02d:%02d", t / 3600, (t / 60) % 60, t % 60);
    return b;
}

void AjudaCatalogo() {
    std::cout << "Uso: tervo-lote catalogo BASE.tvo --larguras INI:FIM:PASSO --alturas INI:FIM:PASSO\n"
                 "                         [--espessuras INI:FIM:PASSO] [--linhas N] [-o catalogo.csv]\n"
                 "\n"
                 "Para cada largura livre x altura livre (m), parte dos demais dados do projeto-base,\n"
                 "procura a menor espessura (cm; seção constante, mísula do projeto-base) que passa\n"
                 "por todas as etapas do cálculo e grava uma linha CSV (ponto e vírgula, vírgula\n"
                 "decimal, UTF-8). Padrão das espessuras: 15:30:1. --linhas: linhas de execução\n"
                 "(padrão: todos os núcleos). Ctrl+C para com as linhas já gravadas.\n";
}

} // namespace

int ExecutarComandoCatalogo(int argc, char** argv) {
    std::string arquivo, saida, erro;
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
            larguras = LerFaixa(valor(), erro);
        } else if (a == "--alturas") {
            alturas = LerFaixa(valor(), erro);
        } else if (a == "--espessuras") {
            auto e = LerFaixa(valor(), erro);
            if (e) opcoes.espessuras = *e;
        } else if (a == "--linhas") {
            auto n = LerInteiro(valor());
            if (!n || *n < 1 || *n > 1024)
                erro = "--linhas deve ser um inteiro de 1 a 1024.";
            else
                opcoes.linhasExecucao = static_cast<int>(*n);
        } else if (a == "-o") {
            saida = valor();
        } else if (arquivo.empty() && !a.empty() && a[0] != '-') {
            arquivo = a;
        } else {
            erro = "Opção desconhecida: " + a;
        }
        if (!erro.empty()) break;
    }
    if (erro.empty() && arquivo.empty()) erro = "Informe o projeto-base (.tvo).";
    if (erro.empty() && (!larguras || !alturas)) erro = "Informe --larguras e --alturas.";
    if (!erro.empty()) {
        std::cerr << erro << "\n";
        AjudaCatalogo();
        return 2;
    }
    opcoes.larguras = *larguras;
    opcoes.alturas = *alturas;

    std::vector<std::string> avisos;
    const std::vector<TSolo> solos = SolosDaPasta(".", avisos);
    for (const std::string& a : avisos)
        std::cerr << "Aviso: " << a << "\n";
    TLeituraProjeto lido = LerProjeto(arquivo, TProjeto{}, solos);
    if (!lido.ok) {
        std::cerr << lido.mensagem << "\n";
        return 2;
    }

    std::ofstream arquivoSaida;
    std::ostream* destino = &std::cout;
    if (!saida.empty()) {
        arquivoSaida.open(saida, std::ios::binary | std::ios::trunc);
        if (!arquivoSaida) {
            std::cerr << "Não foi possível criar \"" << saida << "\".\n";
            return 2;
        }
        destino = &arquivoSaida;
    }
    *destino << CabecalhoCsv() << "\n" << std::flush;

    std::signal(SIGINT, AoInterromper);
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
    const int gravadas = ExecutarCatalogo(
        lido.projeto, solos, opcoes,
        [&](const TLinhaCatalogo& l) {
            *destino << LinhaCsv(l) << "\n" << std::flush;
            if (!l.sucesso) ++semServir;
        },
        andamento, pedidoParada);
    std::cerr << "\n";
    const int total = static_cast<int>(opcoes.larguras.Valores().size() * opcoes.alturas.Valores().size());
    if (pedidoParada.load()) {
        std::cerr << "Interrompido: " << gravadas << " de " << total << " tamanhos gravados.\n";
        return 1;
    }
    std::cerr << gravadas << " tamanhos; " << semServir << " sem espessura que sirva.\n";
    return 0;
}

} // namespace tervo
