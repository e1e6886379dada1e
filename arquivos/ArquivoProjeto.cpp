#include "arquivos/ArquivoProjeto.h"

#include <algorithm>
#include <initializer_list>
#include <map>

#include "arquivos/ArquivoTexto.h"
#include "arquivos/Texto1252.h"
#include "calculo/BuscaNorma.h"
#include "calculo/CamposTexto.h"
#include "calculo/Custo.h"
#include "calculo/Numero.h"
#include "calculo/Validacao.h"

namespace tervo {

namespace {

const char* const separador = "-------------------------------------------------------"; // 55 hífens

// ---------------------------------------------------------------------------------------
// Gravação

class Escritor {
  public:
    void Linha(std::string_view utf8) {
        texto_ += Utf8ParaCp1252(utf8);
        texto_ += "\r\n";
    }
    void Observacao(std::string_view utf8) { Linha(ObservacaoParaLinha(utf8)); }
    void Inteiro(long long v) { Linha(std::to_string(v)); }
    void Fim() {
        Linha(separador);
        Linha("");
    }
    std::string texto_;
};

const char* CodigoComprimento(TComprimento c) {
    switch (c) {
    case TComprimento::m100:
        return "1";
    case TComprimento::m150:
        return "2";
    case TComprimento::usuario:
        return "3";
    }
    return "1";
}

// ---------------------------------------------------------------------------------------
// A seção ADICIONAIS: o que entrou no projeto depois das nove seções de sempre.
//
// Depois de CUSTO, opcional:
//     ADICIONAIS
//     nome=valor            (uma linha por campo, em qualquer ordem; só os que diferem do padrão)
//     ...
//     -------------------------------------------------------   (55 hífens)
//     (linha vazia)
// Os valores vão como o diálogo os grava (Windows-1252, vírgula decimal nos números), sem
// brancos em volta do "=". Um projeto com todos esses campos no padrão grava sem a seção,
// byte a byte como antes dela; um arquivo sem a seção (ou sem um dos nomes) lê os padrões
// de TProjeto, nunca os do projeto aberto. O leitor recusa, com a linha e o esperado, uma
// linha sem "=", um nome repetido, um nome desconhecido (de uma versão mais nova do
// programa: abrir e gravar de novo perderia o que ele guarda) e um valor fora da regra.
//
// Um campo novo é uma linha nesta tabela: o nome no arquivo, o membro (texto) de TProjeto,
// o esperado da mensagem e a regra do valor (a mesma que o diálogo usa, em Validacao.h).
struct TCampoAdicional {
    const char* nome;
    std::string TProjeto::*membro;
    const char* esperado;
    bool (*valido)(std::string_view valor);
    // Quando o campo vai para o arquivo; sem esta regra, quando difere do padrão.
    bool (*gravar)(const TProjeto& p) = nullptr;
};

// O solo do projeto vai por inteiro (nome, peso e ângulo), para que o arquivo abra igual
// numa máquina com outra lista de solos ou depois de um solo removido; a posição na lista,
// na seção SOLO, fica para os arquivos de antes. Só o solo padrão na primeira posição não
// precisa: é o que toda lista tem (o diálogo não deixa removê-lo).
bool GravarSolo(const TProjeto& p) {
    const TProjeto padrao;
    return p.solo != 0 || p.nomeSolo != padrao.nomeSolo || p.gamaS != padrao.gamaS || p.fi != padrao.fi;
}
bool NomeSoloValido(std::string_view v) {
    return !v.empty() && v.find_first_not_of(' ') != std::string_view::npos;
}
bool PesoSoloValido(std::string_view v) {
    const auto n = LerNumero(v);
    return n && *n > 0;
}
bool AnguloSoloValido(std::string_view v) {
    const auto n = LerInteiro(v);
    return n && *n > 0 && *n < 90;
}

bool PassoDesenhoValido(std::string_view v) {
    return v == "1" || v == "0,5";
}

const TCampoAdicional camposAdicionais[] = {
    {"norma.psi1Carga", &TProjeto::normaPsi1Carga, "um fator ψ1 de 0 a 1 (vírgula decimal)", FatorPsiValido},
    {"norma.psi1Agua", &TProjeto::normaPsi1Agua, "um fator ψ1 de 0 a 1 (vírgula decimal)", FatorPsiValido},
    {"norma.superficieFio", &TProjeto::normaSuperficieFio, "\"nervurado\", \"entalhado\" ou \"liso\"",
     SuperficieFioValida},
    {"norma.caa", &TProjeto::normaCaa, "\"I\", \"II\", \"III\" ou \"IV\"", ClasseAgressividadeValida},
    {"norma.deltaC", &TProjeto::normaDeltaC, "Δc em mm, de 0 a 20 (vírgula decimal)", DeltaCValido},
    {"desenho.passoEspacamento", &TProjeto::desenhoPasso, "\"1\" ou \"0,5\" (cm)", PassoDesenhoValido},
    {"solo.nome", &TProjeto::nomeSolo, "o nome do solo", NomeSoloValido, GravarSolo},
    {"solo.peso", &TProjeto::gamaS, "o peso específico do solo em kN/m³, maior que zero (vírgula decimal)",
     PesoSoloValido, GravarSolo},
    {"solo.atrito", &TProjeto::fi, "o ângulo de atrito do solo em graus, inteiro de 1 a 89", AnguloSoloValido,
     GravarSolo},
    {"dimensionamento.modo", &TProjeto::modo, "\"criterios\" ou \"norma\"", ModoValido},
    {"dimensionamento.espessuraMaxima", &TProjeto::espessuraMaxima, "a espessura máxima em cm, de 15 a 200",
     EspessuraMaximaValida},
    {"dimensionamento.passoEspessura", &TProjeto::passoEspessura, "o passo da espessura em cm, de 1 a 50",
     PassoEspessuraValido},
    {"dimensionamento.classesConcreto", &TProjeto::classesConcreto,
     "classes fck=preço separadas por \";\", por exemplo 35=185,00;40=200,00", ClassesConcretoValidas},
    {"documento.revisao", &TProjeto::revisao,
     "a revisão do documento, de 1 a 4 letras sem acento ou algarismos", RevisaoValida},
    {"documento.descricaoRevisao", &TProjeto::descricaoRevisao, "a descrição da revisão, até 80 caracteres",
     DescricaoRevisaoValida},
};
const char* const nomesSolo[] = {"solo.nome", "solo.peso", "solo.atrito"};

const char* const marcadorAdicionais = "ADICIONAIS";

// Um campo que vai para o arquivo, com o nome que a mensagem de recusa mostra.
struct TCampoTexto {
    std::string nome;
    const std::string* valor;
    bool observacao;
};

// O documento do cliente é o CPF ou o CNPJ; os outros campos têm os nomes da tabela.
std::string NomeNoCliente(const TCampoTextoLivre<TContato>& c) {
    return std::string(c.membro == &TContato::documento ? "CPF ou CNPJ" : c.nome) + " (cliente)";
}
std::string EsperadoNoCliente(const TCampoTextoLivre<TContato>& c) {
    return std::string(c.membro == &TContato::documento ? "o CPF ou CNPJ" : c.esperado) + " (cliente)";
}

// Os campos de texto livre da obra e do cliente, na ordem do arquivo.
std::vector<TCampoTexto> CamposTexto(const TProjeto& p) {
    std::vector<TCampoTexto> campos;
    for (const auto& c : camposObra)
        campos.push_back({std::string(c.nome) + " (obra)", &(p.obra.*c.membro), c.observacao()});
    for (const auto& c : camposContato)
        campos.push_back({NomeNoCliente(c), &(p.cliente.*c.membro), c.observacao()});
    return campos;
}

// Os campos numéricos que viajam no arquivo: nenhum deles pode quebrar uma linha.
std::vector<TCampoTexto> CamposNumericos(const TProjeto& p) {
    return {{"bl", &p.bl, false},
            {"hl", &p.hl, false},
            {"m", &p.m, false},
            {"h", &p.h, false},
            {"mv", &p.mv, false},
            {"hb", &p.hb, false},
            {"l", &p.l, false},
            {"i", &p.i, false},
            {"dv", &p.dv, false},
            {"q", &p.q, false},
            {"alfa", &p.alfa, false},
            {"fcj", &p.fcj, false},
            {"coefImpacto", &p.coefImpacto, false},
            {"fck", &p.fck, false},
            {"gamaC", &p.gamaC, false},
            {"gamaAco", &p.gamaAco, false},
            {"Ec", &p.Ec, false},
            {"kr", &p.kr, false},
            {"varAbaixo", &p.varAbaixo, false},
            {"varAcima", &p.varAcima, false},
            {"gamac", &p.gamac, false},
            {"gamas", &p.gamas, false},
            {"gPP", &p.gPP, false},
            {"gSolo", &p.gSolo, false},
            {"gCarga", &p.gCarga, false},
            {"gAgua", &p.gAgua, false},
            {"cobrimento", &p.cobrimento, false},
            {"ancoragem", &p.ancoragem, false},
            {"wmax", &p.wmax, false},
            {"precoCA60", &p.precoCA60, false},
            {"precoCA50", &p.precoCA50, false},
            {"precoConcreto", &p.precoConcreto, false},
            {"quantidadePecas", &p.quantidadePecas, false}};
}

// Os campos adicionais também viajam numa linha só; o "=" é permitido no valor (o nome
// vai até o primeiro).
std::vector<TCampoTexto> CamposAdicionais(const TProjeto& p) {
    std::vector<TCampoTexto> campos;
    for (const TCampoAdicional& c : camposAdicionais)
        campos.push_back({c.nome, &(p.*c.membro), false});
    return campos;
}

// Confere se um campo pode ir para o arquivo sem perder nada nem deslocar as linhas.
std::string ConferirCampo(const TCampoTexto& c) {
    // Os bytes da linha no arquivo (Windows-1252, um por caractere), os mesmos que a leitura
    // conta: um "ã" são dois bytes em UTF-8 e um só na linha.
    const size_t bytes = Utf8ParaCp1252(c.observacao ? ObservacaoParaLinha(*c.valor) : *c.valor).size();
    if (bytes > tamanhoMaximoCampo)
        return "O campo \"" + std::string(c.nome) + "\" tem " + std::to_string(bytes) +
               " bytes; um campo cabe numa linha de no máximo " + std::to_string(tamanhoMaximoCampo) +
               " bytes. Encurte-o e grave de novo.";
    const std::string fora = PrimeiroForaDeCp1252(*c.valor);
    if (!fora.empty())
        return "O campo \"" + std::string(c.nome) + "\" contém o caractere \"" + fora +
               "\", que não pode ser gravado no arquivo (Windows-1252). Troque-o e grave de novo.";
    for (const char ch : *c.valor) {
        const auto u = static_cast<unsigned char>(ch);
        const bool quebra = ch == '\r' || ch == '\n';
        if (quebra && c.observacao) continue;
        if (quebra) return "O campo \"" + std::string(c.nome) + "\" não pode conter quebras de linha.";
        if (u < 0x20 && ch != '\t')
            return "O campo \"" + std::string(c.nome) +
                   "\" contém um caractere de controle que não pode ser gravado.";
    }
    return {};
}

// ---------------------------------------------------------------------------------------
// Leitura

struct FalhaLeitura {
    int linha;
    std::string mensagem;
};

class Leitor {
  public:
    explicit Leitor(const std::string& bytes) : linhas_(DividirLinhas(bytes)) {}

    int linha() const { return atual_; }

    // Próxima linha, em UTF-8; o fim do arquivo antes da hora é uma falha.
    std::string Proxima(const std::string& esperado) {
        if (static_cast<size_t>(atual_) >= linhas_.size())
            throw FalhaLeitura{atual_ + 1, "Linha " + std::to_string(atual_ + 1) +
                                               ": o arquivo terminou antes do esperado; esperava-se " +
                                               esperado + "."};
        return Cp1252ParaUtf8(linhas_[static_cast<size_t>(atual_++)]);
    }

    [[noreturn]] void Falhar(const std::string& esperado, const std::string& encontrado) const {
        // O corte não pode partir um caractere UTF-8 ao meio: a caixa de mensagem
        // mostraria lixo no lugar da letra.
        std::string mostrado = encontrado;
        if (mostrado.size() > 60) {
            size_t corte = 60;
            while (corte > 0 && (static_cast<unsigned char>(mostrado[corte]) & 0xC0) == 0x80)
                --corte;
            mostrado = mostrado.substr(0, corte) + "...";
        }
        for (char& c : mostrado)
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        throw FalhaLeitura{atual_, "Linha " + std::to_string(atual_) + ": esperava-se " + esperado +
                                       ", mas a linha contém \"" + mostrado + "\"."};
    }

    // Uma regra dos diálogos, relatada na linha do valor com o texto exato da caixa de
    // mensagem do diálogo.
    [[noreturn]] static void Recusar(int linha, const std::string& regra) {
        throw FalhaLeitura{linha, "Linha " + std::to_string(linha) + ": " + regra};
    }

    // A falha de uma validação de grupo vai para a linha de onde o campo foi lido.
    void Aplicar(const TValidacao& v) const {
        if (v.ok) return;
        const auto l = linhaDoCampo_.find(v.campo);
        Recusar(l != linhaDoCampo_.end() ? l->second : atual_, v.mensagem);
    }

    static std::string SemBrancosNoFim(std::string s) {
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
            s.pop_back();
        return s;
    }

    // A palavra que abre uma seção: conferida para que uma linha a mais ou a menos nas
    // seções anteriores não passe despercebida.
    void Marcador(const char* palavra) {
        const std::string esperado = std::string("a palavra ") + palavra + " que abre a seção";
        const std::string s = Proxima(esperado);
        if (SemBrancosNoFim(s) != palavra) Falhar(esperado, s);
    }

    void FimDeSecao(const char* secao) {
        const std::string esperadoSep = std::string("a linha de 55 hífens que fecha a seção ") + secao;
        const std::string s = Proxima(esperadoSep);
        if (SemBrancosNoFim(s) != separador) Falhar(esperadoSep, s);
        const std::string esperadoVazia = std::string("a linha vazia depois da seção ") + secao;
        const std::string v = Proxima(esperadoVazia);
        if (!SemBrancosNoFim(v).empty()) Falhar(esperadoVazia, v);
    }

    void FimDoArquivo(const char* ultima) {
        while (static_cast<size_t>(atual_) < linhas_.size()) {
            const std::string s = Proxima("o fim do arquivo");
            if (!SemBrancosNoFim(s).empty())
                Falhar(std::string("o fim do arquivo depois da seção ") + ultima, s);
        }
    }

    // A próxima linha sem consumi-la ("" no fim do arquivo), para a seção opcional.
    std::string Espiar() const {
        if (static_cast<size_t>(atual_) >= linhas_.size()) return {};
        return Cp1252ParaUtf8(linhas_[static_cast<size_t>(atual_)]);
    }

    std::string Texto(const std::string& descricao) { return Proxima(descricao); }

    // Um número como o diálogo o mostra; o texto vai para `destino` como está, e a linha
    // fica guardada para as regras de `campo`.
    double Numero(std::string& destino, const std::string& descricao,
                  TCampoEntrada campo = TCampoEntrada::nenhum) {
        const std::string esperado = descricao + " (número com vírgula decimal)";
        const std::string s = Proxima(esperado);
        const auto v = LerNumero(s);
        if (!v) Falhar(esperado, s);
        // Os campos dos diálogos só aceitam algarismos e a vírgula: um sinal de menos que o
        // arquivo traga sumiria ao mostrar o valor no campo, e o projeto abriria com outro
        // número ("-1,50" virava 1,50).
        if (*v < 0 && !(*v == 0)) Falhar(descricao + " (número não negativo com vírgula decimal)", s);
        destino = s;
        if (campo != TCampoEntrada::nenhum) linhaDoCampo_[campo] = atual_;
        return *v;
    }

    long long Inteiro(const std::string& descricao, long long minimo, long long maximo) {
        const std::string esperado =
            descricao + " (inteiro de " + std::to_string(minimo) + " a " + std::to_string(maximo) + ")";
        const std::string s = Proxima(esperado);
        const auto v = LerInteiro(s);
        if (!v || *v < minimo || *v > maximo) Falhar(esperado, s);
        return *v;
    }

    std::string Codigo(const std::string& descricao, std::initializer_list<const char*> validos) {
        std::string lista;
        size_t k = 0;
        for (const char* v : validos) {
            if (k > 0) lista += k + 1 == validos.size() ? " ou " : ", ";
            lista += std::string("\"") + v + "\"";
            ++k;
        }
        const std::string esperado = descricao + " (" + lista + ")";
        const std::string s = Proxima(esperado);
        const std::string limpo = SemBrancosNoFim(s);
        for (const char* v : validos)
            if (limpo == v) return limpo;
        Falhar(esperado, s);
    }

  private:
    std::vector<std::string> linhas_;
    int atual_ = 0; // linhas já lidas (= número da última lida)
    std::map<TCampoEntrada, int> linhaDoCampo_;
};

void LerObra(Leitor& r, TObra& o) {
    r.Marcador("OBRA");
    for (const auto& c : camposObra) {
        const std::string lido = r.Texto(std::string(c.esperado) + " (obra)");
        o.*c.membro = c.observacao() ? LinhaParaObservacao(lido) : lido;
    }
    r.FimDeSecao("OBRA");
}

void LerCliente(Leitor& r, TContato& cliente) {
    r.Marcador("CLIENTE");
    for (const auto& c : camposContato) {
        const std::string lido = r.Texto(EsperadoNoCliente(c));
        cliente.*c.membro = c.observacao() ? LinhaParaObservacao(lido) : lido;
    }
    r.FimDeSecao("CLIENTE");
}

// Espessuras, mísulas e ângulos entram por um campo só de algarismos: nunca negativos nem
// com casas decimais, que o campo descartaria ("12,5" viraria 125).
double NaoNegativo(Leitor& r, std::string& destino, const std::string& descricao, TCampoEntrada campo) {
    const double v = r.Numero(destino, descricao, campo);
    if (v < 0 || !LerInteiro(destino)) r.Falhar(descricao + " (número inteiro não negativo)", destino);
    return v;
}

void LerGeometria(Leitor& r, TProjeto& p) {
    using C = TCampoEntrada;
    r.Marcador("GEOMETRIA");
    p.secaoConstante = r.Codigo("o código da seção", {"S", "N"}) == "S";
    r.Numero(p.bl, "a largura livre bl em m", C::bl);
    r.Numero(p.hl, "a altura livre hl em m", C::hl);
    if (p.secaoConstante) {
        NaoNegativo(r, p.m, "a mísula m em cm", C::m);
        NaoNegativo(r, p.h, "a espessura h em cm", C::h);
    } else {
        NaoNegativo(r, p.m, "a mísula horizontal mh em cm", C::m);
        NaoNegativo(r, p.h, "a espessura da parede hp em cm", C::h);
        // A altura livre se repete na quinta linha e é essa a que vale.
        r.Numero(p.hl, "a altura livre hl em m (repetida)", C::hl);
        NaoNegativo(r, p.mv, "a mísula vertical mv em cm", C::mv);
        NaoNegativo(r, p.hb, "a espessura da base hb em cm", C::hb);
    }
    const std::string c = r.Codigo("o código do comprimento da peça", {"1", "2", "3"});
    p.comprimentoOpcao = c == "1"   ? TComprimento::m100
                         : c == "2" ? TComprimento::m150
                                    : TComprimento::usuario;
    if (p.comprimentoOpcao == TComprimento::usuario) r.Numero(p.l, "o comprimento l da peça em m", C::l);
    // As mesmas regras do diálogo de geometria.
    r.Aplicar(ValidarGeometria(p));
    r.FimDeSecao("GEOMETRIA");
}

// A regra dos veículos sobre a inclinação só se confere depois de lida a sobrecarga.
// O que a seção SOLO e a ADICIONAIS dizem do solo, até que as duas tenham sido lidas.
struct TSoloLido {
    int linhaPosicao = 0;
    long long limite = 0;
    bool pendente = false; // a posição não cabe na lista
    int nomesLidos = 0;    // quantos de solo.nome, solo.peso e solo.atrito
    int linhaAdicionais = 0;
};

void LerSolo(Leitor& r, TProjeto& p, const std::vector<TSolo>& solos, TSoloLido& solo) {
    r.Marcador("SOLO");
    p.terraplenagemInclinada = r.Codigo("o código do aterro", {"H", "I"}) == "I";
    if (p.terraplenagemInclinada) {
        NaoNegativo(r, p.i, "a inclinação i do aterro em graus", TCampoEntrada::i);
    }
    if (solos.empty())
        throw FalhaLeitura{r.linha() + 1, "Linha " + std::to_string(r.linha() + 1) +
                                              ": a lista de solos (config/Terreno.ini) está vazia."};
    // A posição pode estar fora desta lista (um solo removido, outra máquina): o solo
    // guardado na seção ADICIONAIS resolve; sem ele, a posição tem de caber na lista.
    const long long n = r.Inteiro("a posição do solo na lista de solos", 0, 999999);
    solo.linhaPosicao = r.linha();
    solo.limite = static_cast<long long>(solos.size()) - 1;
    solo.pendente = n > solo.limite;
    if (!solo.pendente) {
        SelecionarSolo(p, solos, static_cast<int>(n) + 1);
        // Sem veículo ainda: a regra das classes 30 e 45 fica para depois da sobrecarga.
        r.Aplicar(ValidarAterro(p, ""));
    }
    r.FimDeSecao("SOLO");
}

std::string TextoSolo(const TSolo& s) {
    return "\"" + s.nome + "\" (γ = " + s.pesoEspecifico + " kN/m³, φ = " + s.anguloAtrito + "°)";
}

// Depois de lida a seção ADICIONAIS: o solo guardado vale sobre a posição, e a posição
// passa a ser a dele nesta lista (ou a que ele terá quando for acrescentado).
void ResolverSolo(Leitor& r, TProjeto& p, const std::vector<TSolo>& solos, const TSoloLido& solo,
                  TLeituraProjeto& leitura) {
    if (solo.nomesLidos == 0) {
        if (solo.pendente)
            Leitor::Recusar(solo.linhaPosicao,
                            "esperava-se a posição do solo na lista de solos (inteiro de 0 a " +
                                std::to_string(solo.limite) +
                                "), e o arquivo não guarda o solo na seção ADICIONAIS.");
        return;
    }
    if (solo.nomesLidos != 3)
        Leitor::Recusar(solo.linhaAdicionais,
                        "a seção ADICIONAIS deve trazer solo.nome, solo.peso e solo.atrito juntos.");
    const TSolo guardado{p.nomeSolo, p.gamaS, p.fi};
    const std::vector<TSolo> so{guardado};
    SelecionarSolo(p, so, 1);
    const auto na = std::find(solos.begin(), solos.end(), guardado);
    if (na != solos.end()) {
        p.solo = static_cast<int>(na - solos.begin());
    } else {
        p.solo = static_cast<int>(solos.size());
        leitura.soloForaDaLista = guardado;
        const auto mesmoNome =
            std::find_if(solos.begin(), solos.end(), [&](const TSolo& s) { return s.nome == guardado.nome; });
        if (mesmoNome != solos.end())
            leitura.avisoSolo = "O solo " + TextoSolo(*mesmoNome) +
                                " da lista de solos desta máquina difere do guardado no projeto, " +
                                TextoSolo(guardado) +
                                ". O projeto usa o solo guardado, acrescentado à lista com o mesmo nome.";
        else
            leitura.avisoSolo = "O solo " + TextoSolo(guardado) +
                                " guardado no projeto não está na lista de solos desta máquina. O projeto o "
                                "usa assim mesmo, e ele foi acrescentado à lista.";
    }
    // As regras do aterro com o solo que vale (o ângulo de atrito é o teto da inclinação).
    r.Aplicar(ValidarAterro(p, p.tipoSobrecarga));
}

void LerSobrecarga(Leitor& r, TProjeto& p, bool soloPendente) {
    r.Marcador("SOBRECARGA");
    p.aguaInterna = r.Codigo("a água interna", {"S", "N"}) == "S";
    p.aguaExterna = r.Codigo("a água externa", {"S", "N"}) == "S";
    p.tipoSobrecarga = r.Codigo("o tipo de sobrecarga", {"NAO", "R30", "R45", "RET", "DIS"});
    if (p.tipoSobrecarga.veiculo())
        r.Numero(p.dv, "a distância dv do veículo ao canal em m", TCampoEntrada::dv);
    else if (p.tipoSobrecarga.distribuida())
        r.Numero(p.q, "a carga distribuída q em kN/m²", TCampoEntrada::q);
    r.Aplicar(ValidarSobrecarga(p));
    // Só agora se sabe o veículo: a classe 30 ou 45 não anda sobre aterro com mais de 5 de
    // inclinação. A falha vai para a linha da inclinação. Com o solo ainda por resolver, a
    // regra fica para depois da seção ADICIONAIS.
    if (!soloPendente) r.Aplicar(ValidarAterro(p, p.tipoSobrecarga));
    r.FimDeSecao("SOBRECARGA");
}

void LerIcamento(Leitor& r, TProjeto& p) {
    r.Marcador("ICAMENTO");
    p.icamentoInclinado = r.Codigo("o código do içamento", {"V", "I"}) == "I";
    if (p.icamentoInclinado) NaoNegativo(r, p.alfa, "o ângulo de içamento em graus", TCampoEntrada::alfa);
    r.Numero(p.fcj, "a resistência fcj do concreto em MPa", TCampoEntrada::fcj);
    r.Numero(p.coefImpacto, "o coeficiente de impacto", TCampoEntrada::coefImpacto);
    r.Aplicar(ValidarIcamento(p));
    p.pontosIcamento =
        static_cast<int>(r.Inteiro("a posição do número de pontos de içamento (4, 6, 8, 10)", 0, 3));
    r.FimDeSecao("ICAMENTO");
}

void LerCriterio(Leitor& r, TProjeto& p) {
    using C = TCampoEntrada;
    r.Marcador("CRITERIO");
    r.Numero(p.fck, "a resistência fck do concreto em MPa", C::fck);
    r.Numero(p.gamaC, "o peso específico do concreto em kN/m³", C::gamaC);
    r.Numero(p.gamaAco, "o peso específico do aço em kN/m³", C::gamaAco);
    p.EcAutomatico = r.Codigo("o cálculo automático de Ec", {"1", "0"}) == "1";
    r.Numero(p.Ec, "o módulo de deformação Ec em MPa", C::Ec);
    const std::string kr = r.Codigo("o código do módulo de reação", {"1", "2", "3", "4"});
    p.krOpcao = static_cast<TModuloReacao>(kr[0] - '0');
    if (p.krOpcao == TModuloReacao::usuario)
        r.Numero(p.kr, "o módulo de reação kr em MPa/m", C::kr);
    else
        p.kr = TextoModuloReacao(p.krOpcao);
    r.Numero(p.varAbaixo, "a variação abaixo das barras em %", C::varAbaixo);
    r.Numero(p.varAcima, "a variação acima das barras em %", C::varAcima);
    r.Numero(p.gamac, "o coeficiente de ponderação do concreto", C::gamac);
    r.Numero(p.gamas, "o coeficiente de ponderação do aço", C::gamas);
    r.Numero(p.gPP, "o coeficiente de ponderação do peso próprio", C::gPP);
    r.Numero(p.gSolo, "o coeficiente de ponderação do solo", C::gSolo);
    r.Numero(p.gCarga, "o coeficiente de ponderação da carga móvel", C::gCarga);
    r.Numero(p.gAgua, "o coeficiente de ponderação da água", C::gAgua);
    r.Numero(p.cobrimento, "o cobrimento em cm", C::cobrimento);
    r.Numero(p.ancoragem, "o comprimento de ancoragem em cm", C::ancoragem);
    r.Numero(p.wmax, "a abertura máxima de fissura em mm", C::wmax);
    p.compMaxElemento = static_cast<int>(r.Inteiro("o comprimento máximo do elemento em cm", 5, 30));
    // Com o cálculo automático o Ec guardado prevalece na abertura (o arquivo é o que o
    // usuário gravou): é conferido como se tivesse sido digitado.
    TProjeto conferido = p;
    conferido.EcAutomatico = false;
    r.Aplicar(ValidarCriterio(conferido));
    r.FimDeSecao("CRITERIO");
}

void LerResultados(Leitor& r, TPosicoesEscolhas& pos) {
    static const char* const nomes[10] = {"CTelFE", "CTelFI", "CTelBE", "CTelBI", "CBarFE",
                                          "CBarFI", "CBarBE", "CBarBI", "CBarQE", "CBarQI"};
    r.Marcador("RESULTADOS");
    for (size_t k = 0; k < 4; ++k)
        pos[k] = static_cast<int>(r.Inteiro(std::string("a posição da tela ") + nomes[k], -1,
                                            static_cast<long long>(catalogoTelas.size()) - 1));
    // As listas de barras só existem depois do dimensionamento: quem as aplica confere a
    // posição contra as opções (AplicarPosicoesBarras).
    for (size_t k = 4; k < 10; ++k)
        pos[k] =
            static_cast<int>(r.Inteiro(std::string("a posição da lista de barras ") + nomes[k], -1, 999999));
    r.FimDeSecao("RESULTADOS");
}

void LerCusto(Leitor& r, TProjeto& p) {
    r.Marcador("CUSTO");
    // Na ordem dos campos 1..4 do diálogo de custo.
    int linhas[5] = {};
    r.Numero(p.precoCA60, "o preço do aço CA 60");
    linhas[1] = r.linha();
    r.Numero(p.precoCA50, "o preço do aço CA 50");
    linhas[2] = r.linha();
    r.Numero(p.precoConcreto, "o preço do concreto");
    linhas[3] = r.linha();
    r.Numero(p.quantidadePecas, "a quantidade de peças");
    linhas[4] = r.linha();
    // As regras do diálogo de custo; a cópia, porque a validação também reescreve os
    // textos, e o arquivo os guarda como estão.
    TProjeto conferido = p;
    const TResultadoCusto v = ValidarCusto(conferido);
    if (!v.ok) Leitor::Recusar(v.campo >= 1 && v.campo <= 4 ? linhas[v.campo] : r.linha(), v.mensagem);
    r.FimDeSecao("CUSTO");
}

// A seção opcional depois de CUSTO; sem ela, os padrões (já postos por quem chama).
// Devolve o nome da última seção lida, para a mensagem do fim do arquivo.
const char* LerAdicionais(Leitor& r, TProjeto& p, TSoloLido& solo) {
    if (Leitor::SemBrancosNoFim(r.Espiar()) != marcadorAdicionais) return "CUSTO";
    r.Marcador(marcadorAdicionais);
    solo.linhaAdicionais = r.linha();
    const std::string esperadoLinha =
        std::string("uma linha nome=valor da seção ADICIONAIS ou a linha de 55 hífens que a fecha");
    std::map<std::string, int> lidos; // nome -> linha
    for (;;) {
        const std::string s = r.Proxima(esperadoLinha);
        const std::string limpo = Leitor::SemBrancosNoFim(s);
        if (limpo == separador) break;
        const size_t igual = limpo.find('=');
        if (igual == std::string::npos || igual == 0) r.Falhar(esperadoLinha, s);
        const std::string nome = limpo.substr(0, igual);
        const std::string valor = limpo.substr(igual + 1);
        const TCampoAdicional* campo = nullptr;
        for (const TCampoAdicional& c : camposAdicionais)
            if (nome == c.nome) campo = &c;
        if (!campo)
            Leitor::Recusar(r.linha(),
                            "o nome \"" + nome +
                                "\" da seção ADICIONAIS não é conhecido por esta versão do "
                                "programa (o arquivo pode ter sido gravado por uma versão mais nova).");
        if (const auto antes = lidos.find(nome); antes != lidos.end())
            Leitor::Recusar(r.linha(), "o nome \"" + nome + "\" já apareceu na linha " +
                                           std::to_string(antes->second) + " da seção ADICIONAIS.");
        lidos[nome] = r.linha();
        if (!campo->valido(valor)) r.Falhar(std::string(campo->esperado) + " em " + nome, s);
        p.*campo->membro = valor;
        for (const char* n : nomesSolo)
            if (nome == n) ++solo.nomesLidos;
    }
    const std::string esperadoVazia = "a linha vazia depois da seção ADICIONAIS";
    const std::string v = r.Proxima(esperadoVazia);
    if (!Leitor::SemBrancosNoFim(v).empty()) r.Falhar(esperadoVazia, v);
    return marcadorAdicionais;
}

} // namespace

std::string TextoProjeto(const TProjeto& p, const TPosicoesEscolhas& posicoes) {
    Escritor w;
    w.Linha("OBRA");
    for (const auto& c : camposObra)
        if (c.observacao())
            w.Observacao(p.obra.*c.membro);
        else
            w.Linha(p.obra.*c.membro);
    w.Fim();

    w.Linha("CLIENTE");
    for (const auto& c : camposContato)
        if (c.observacao())
            w.Observacao(p.cliente.*c.membro);
        else
            w.Linha(p.cliente.*c.membro);
    w.Fim();

    w.Linha("GEOMETRIA");
    if (p.secaoConstante) {
        w.Linha("S");
        for (const std::string* s : {&p.bl, &p.hl, &p.m, &p.h})
            w.Linha(*s);
    } else {
        w.Linha("N");
        for (const std::string* s : {&p.bl, &p.hl, &p.m, &p.h, &p.hl, &p.mv, &p.hb})
            w.Linha(*s);
    }
    w.Linha(CodigoComprimento(p.comprimentoOpcao));
    if (p.comprimentoOpcao == TComprimento::usuario) w.Linha(p.l);
    w.Fim();

    w.Linha("SOLO");
    w.Linha(p.terraplenagemInclinada ? "I" : "H");
    if (p.terraplenagemInclinada) w.Linha(p.i);
    w.Inteiro(p.solo);
    w.Fim();

    w.Linha("SOBRECARGA");
    w.Linha(p.aguaInterna ? "S" : "N");
    w.Linha(p.aguaExterna ? "S" : "N");
    w.Linha(p.tipoSobrecarga.codigo());
    if (p.tipoSobrecarga.veiculo())
        w.Linha(p.dv);
    else if (p.tipoSobrecarga.distribuida())
        w.Linha(p.q);
    w.Fim();

    w.Linha("ICAMENTO");
    w.Linha(p.icamentoInclinado ? "I" : "V");
    if (p.icamentoInclinado) w.Linha(p.alfa);
    w.Linha(p.fcj);
    w.Linha(p.coefImpacto);
    w.Inteiro(p.pontosIcamento);
    w.Fim();

    w.Linha("CRITERIO");
    w.Linha(p.fck);
    w.Linha(p.gamaC);
    w.Linha(p.gamaAco);
    w.Linha(p.EcAutomatico ? "1" : "0");
    w.Linha(p.Ec);
    w.Inteiro(static_cast<int>(p.krOpcao));
    if (p.krOpcao == TModuloReacao::usuario) w.Linha(p.kr);
    for (const std::string* s : {&p.varAbaixo, &p.varAcima, &p.gamac, &p.gamas, &p.gPP, &p.gSolo, &p.gCarga,
                                 &p.gAgua, &p.cobrimento, &p.ancoragem, &p.wmax})
        w.Linha(*s);
    w.Inteiro(p.compMaxElemento);
    w.Fim();

    w.Linha("RESULTADOS");
    for (const int k : posicoes)
        w.Inteiro(k);
    w.Fim();

    w.Linha("CUSTO");
    for (const std::string* s : {&p.precoCA60, &p.precoCA50, &p.precoConcreto, &p.quantidadePecas})
        w.Linha(*s);
    w.Fim();

    // Só os campos fora do padrão; nenhum: sem a seção (o arquivo de antes dela).
    const TProjeto padrao;
    bool algum = false;
    auto vai = [&](const TCampoAdicional& c) {
        return c.gravar ? c.gravar(p) : p.*c.membro != padrao.*c.membro;
    };
    for (const TCampoAdicional& c : camposAdicionais)
        algum = algum || vai(c);
    if (algum) {
        w.Linha(marcadorAdicionais);
        for (const TCampoAdicional& c : camposAdicionais)
            if (vai(c)) w.Linha(std::string(c.nome) + "=" + p.*c.membro);
        w.Fim();
    }
    return w.texto_;
}

TLeituraProjeto InterpretarProjeto(const std::string& bytes, const TProjeto& base,
                                   const std::vector<TSolo>& solos) {
    TLeituraProjeto r;
    // Os tetos vêm antes de dividir as linhas: é a divisão que tomaria a memória.
    if (bytes.size() > tamanhoMaximoProjeto) {
        r.mensagem = "O arquivo tem " + std::to_string(bytes.size()) +
                     " bytes; um arquivo de projeto tem no máximo " + std::to_string(tamanhoMaximoProjeto) +
                     " bytes (1 MiB).";
        return r;
    }
    size_t tamanho = 0;
    if (const size_t numero = LinhaLongaDemais(bytes, tamanhoMaximoCampo, &tamanho)) {
        r.linha = static_cast<int>(numero);
        r.mensagem = "Linha " + std::to_string(numero) + ": a linha tem " + std::to_string(tamanho) +
                     " bytes; um campo cabe numa linha de no máximo " + std::to_string(tamanhoMaximoCampo) +
                     " bytes.";
        return r;
    }
    // Os campos que o arquivo não guarda (dv sem veículo, q sem carga distribuída, a
    // inclinação de um aterro horizontal...) continuam os do projeto atual.
    TProjeto p = base;
    // Os campos da seção ADICIONAIS que o arquivo não traz ficam nos padrões, não nos do
    // projeto aberto: um arquivo antigo abre como foi gravado.
    // O solo não: ele vem da seção SOLO (a posição) e só a ADICIONAIS o substitui.
    const TProjeto padrao;
    for (const TCampoAdicional& c : camposAdicionais)
        if (!c.gravar) p.*c.membro = padrao.*c.membro;
    Leitor leitor(bytes);
    TSoloLido solo;
    try {
        LerObra(leitor, p.obra);
        LerCliente(leitor, p.cliente);
        LerGeometria(leitor, p);
        LerSolo(leitor, p, solos, solo);
        LerSobrecarga(leitor, p, solo.pendente);
        LerIcamento(leitor, p);
        LerCriterio(leitor, p);
        LerResultados(leitor, r.posicoes);
        LerCusto(leitor, p);
        leitor.FimDoArquivo(LerAdicionais(leitor, p, solo));
        ResolverSolo(leitor, p, solos, solo, r);
    } catch (const FalhaLeitura& f) {
        r.ok = false;
        r.linha = f.linha;
        r.mensagem = f.mensagem;
        r.posicoes = {};
        r.soloForaDaLista.reset();
        r.avisoSolo.clear();
        return r;
    }
    if (!CalcularGeometriaCm(p, p.secao)) {
        // Não acontece: a geometria acabou de ser conferida número a número.
        r.mensagem = "A geometria do arquivo não pôde ser convertida em centímetros.";
        return r;
    }
    r.ok = true;
    r.projeto = std::move(p);
    return r;
}

std::string ConferirProjetoParaGravar(const TProjeto& p) {
    for (const TCampoTexto& c : CamposTexto(p))
        if (std::string m = ConferirCampo(c); !m.empty()) return m;
    for (const TCampoTexto& c : CamposNumericos(p))
        if (std::string m = ConferirCampo(c); !m.empty()) return m;
    for (const TCampoTexto& c : CamposAdicionais(p))
        if (std::string m = ConferirCampo(c); !m.empty()) return m;
    return {};
}

std::string GravarProjeto(const std::string& caminho, const TProjeto& p, const TEscolhas& escolhas) {
    if (std::string m = ConferirProjetoParaGravar(p); !m.empty()) return m + " O arquivo não foi gravado.";
    return GravarAtomico(caminho, TextoProjeto(p, PosicoesDe(escolhas)));
}

TLeituraProjeto LerProjeto(const std::string& caminho, const TProjeto& base,
                           const std::vector<TSolo>& solos) {
    std::string bytes;
    if (std::string m = LerBytes(caminho, bytes); !m.empty()) {
        TLeituraProjeto r;
        r.mensagem = m;
        return r;
    }
    return InterpretarProjeto(bytes, base, solos);
}

} // namespace tervo
