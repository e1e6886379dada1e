/*
 * Reads and writes the four positional files of config/, turning lines of Windows-1252 text into
 * the fields of TConfiguracoes and back. Each reader opens its file through AbrirCfg, checks the
 * lines by number, rejects leftovers with ConferirSobra and fills the caller's object only once
 * the whole file has passed. The writers of contacts and soils check their texts first, then join
 * the lines and replace the file atomically. CarregarConfiguracoes and GravarConfiguracoes run all
 * four, collecting messages so that one bad file does not stop the rest. Since lines carry no
 * keys, reader and writer of a file must keep the same order.
 */
#include "arquivos/Configuracoes.h"

#include <filesystem>
#include <initializer_list>
#include <utility>

#include "arquivos/ArquivoProjeto.h"
#include "arquivos/ArquivoTexto.h"
#include "arquivos/Instalacao.h"
#include "arquivos/Texto1252.h"
#include "calculo/CamposTexto.h"
#include "calculo/Numero.h"

namespace tervo {

// Entry k names the slot of TCores held on line k + 1. LerCores and GravarCores both walk this
// table, so they stay inverse to each other; reordering it would change the meaning of files
// already saved.
const std::array<int, 11> ordemLinhasCores = {corFundo,    corSecao,       corElementos,  corApoio,
                                              corTextos,   corSombra,      corSolo,       corAgua,
                                              corIcamento, corCombinacao1, corCombinacao2};

// Weight and angle are kept as text, with a decimal comma, in the same form LerTerreno stores
// them.
std::vector<TSolo> TConfiguracoes::SolosPadrao() {
    return {TSolo{"Solo Padrão", "18,00", "30"}};
}

// ---------------------------------------------------------------------------------------
// Os quatro arquivos de config/: uma linha por valor, sem chaves; o sentido da linha é a
// sua posição.

namespace {

// An opened file. Line n of the file is linhas[n - 1]; the messages and LinhaCfg count from 1. The
// path is kept so that ConferirSobra can name the file.
struct TLinhasCfg {
    std::string caminho;
    std::vector<std::string> linhas; // em UTF-8
};

// Lê o arquivo inteiro; "" no sucesso.
std::string AbrirCfg(const std::string& caminho, TLinhasCfg& saida) {
    std::string bytes;
    if (std::string m = LerBytes(caminho, bytes); !m.empty()) return m;
    // Os tetos do arquivo de projeto, antes de dividir as linhas: uma configuração tem poucas
    // centenas de bytes, e 16 MiB de linhas em branco tomavam mais de 1 GB.
    if (bytes.size() > tamanhoMaximoProjeto)
        return "O arquivo \"" + caminho + "\" tem " + std::to_string(bytes.size()) +
               " bytes; um arquivo de configuração tem no máximo " + std::to_string(tamanhoMaximoProjeto) +
               " bytes (1 MiB).";
    size_t tamanho = 0;
    if (const size_t linha = LinhaLongaDemais(bytes, tamanhoMaximoCampo, &tamanho))
        return "O arquivo \"" + caminho + "\" está danificado na linha " + std::to_string(linha) +
               ": a linha tem " + std::to_string(tamanho) + " bytes; um campo cabe numa linha de no máximo " +
               std::to_string(tamanhoMaximoCampo) + " bytes.";
    saida.caminho = caminho;
    saida.linhas.clear();
    // Conversion comes after the length check, so the limit counts bytes as stored in the file. In
    // UTF-8 an accented letter takes two bytes and a valid line could seem too long.
    for (const std::string& l : DividirLinhas(bytes))
        saida.linhas.push_back(Cp1252ParaUtf8(l));
    return {};
}

// A null encontrado means the file ended before this line; otherwise the text found is quoted. The
// two cases give different endings to the message.
std::string Danificado(const std::string& caminho, size_t linha, const std::string& esperado,
                       const std::string* encontrado) {
    std::string m = "O arquivo \"" + caminho + "\" está danificado na linha " + std::to_string(linha) +
                    ": esperava-se " + esperado;
    if (encontrado) {
        // Cortado sem partir um caractere UTF-8 e sem os controles da linha, que a caixa
        // de mensagem não mostraria.
        std::string mostrado = *encontrado;
        if (mostrado.size() > 60) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character. If a two-byte character sits
            // at positions 59 and 60, corte starts on its second byte, steps back to 59, and the
            // cut keeps bytes 0 to 58.
            size_t corte = 60;
            while (corte > 0 && (static_cast<unsigned char>(mostrado[corte]) & 0xC0) == 0x80)
                --corte;
            mostrado = mostrado.substr(0, corte) + "...";
        }
        // The cast matters: where char is signed, the bytes of accented letters are negative and
        // would also be turned into spaces.
        for (char& c : mostrado)
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';
        m += ", mas a linha contém \"" + mostrado + "\"";
    } else {
        m += ", mas o arquivo terminou antes";
    }
    return m + ".";
}

// A linha n (a partir de 1), ou nullptr quando o arquivo acabou.
const std::string* LinhaCfg(const TLinhasCfg& a, size_t n) {
    // The pointer refers into a.linhas and is good only while that vector is unchanged.
    return n <= a.linhas.size() ? &a.linhas[n - 1] : nullptr;
}

// Depois das linhas previstas só podem vir linhas vazias.
std::string ConferirSobra(const TLinhasCfg& a, size_t usadas) {
    for (size_t n = usadas + 1; n <= a.linhas.size(); ++n)
        if (!a.linhas[n - 1].empty()) return Danificado(a.caminho, n, "o fim do arquivo", &a.linhas[n - 1]);
    return {};
}

// Reads one contact from line primeira (counted from 1) to the end of the file. Without the
// observation it simply stops one field early, which relies on the observation being the last
// entry of camposContato. On failure c may be partly filled, so the callers pass a local object
// and copy it afterwards.
std::string LerContato(const std::string& caminho, size_t primeira, bool comObservacao, TContato& c,
                       const TLinhasCfg& a) {
    const size_t n = comObservacao ? camposContato.size() : camposContato.size() - 1;
    for (size_t k = 0; k < n; ++k) {
        const auto& campo = camposContato[k];
        const std::string* l = LinhaCfg(a, primeira + k);
        if (!l) return Danificado(caminho, primeira + k, campo.esperado, nullptr);
        c.*campo.membro = campo.observacao() ? LinhaParaObservacao(*l) : *l;
    }
    return ConferirSobra(a, primeira + n - 1);
}

// Confere se um texto cabe no arquivo antes de gravar: nada se perde calado. Só a
// observação de um contato pode ter quebras de linha.
std::string ConferirTexto(const std::string& caminho, const char* nome, const std::string& valor,
                          bool aceitaQuebras) {
    // A linha que a leitura aceita (a observação com as quebras feitas um byte cada).
    const size_t bytes = Utf8ParaCp1252(aceitaQuebras ? ObservacaoParaLinha(valor) : valor).size();
    // The same limit AbrirCfg applies when reading, so a field accepted here does not make its
    // line too long to be read back.
    if (bytes > tamanhoMaximoCampo)
        return "O campo \"" + std::string(nome) + "\" tem " + std::to_string(bytes) +
               " bytes; um campo cabe numa linha de no máximo " + std::to_string(tamanhoMaximoCampo) +
               " bytes e não pode ser gravado em \"" + caminho + "\".";
    const std::string fora = PrimeiroForaDeCp1252(valor);
    if (!fora.empty())
        return "O campo \"" + std::string(nome) + "\" contém o caractere \"" + fora +
               "\", que não pode ser gravado em \"" + caminho + "\" (Windows-1252).";
    for (const char ch : valor) {
        const bool quebra = ch == '\r' || ch == '\n';
        if (quebra && aceitaQuebras) continue;
        // Tab is the one control character accepted everywhere. A vertical tab already in an
        // observation is refused too, because on reading it would be taken for a line break.
        if (quebra || (static_cast<unsigned char>(ch) < 0x20 && ch != '\t'))
            return "O campo \"" + std::string(nome) +
                   "\" contém uma quebra de linha ou um caractere de "
                   "controle que não pode ser gravado em \"" +
                   caminho + "\".";
    }
    return {};
}

// Takes pointers so the texts are not copied, and stops at the first field that fails. None of
// these fields may contain line breaks.
std::string ConferirTextos(const std::string& caminho,
                           std::initializer_list<std::pair<const char*, const std::string*>> campos) {
    for (const auto& [nome, valor] : campos)
        if (std::string m = ConferirTexto(caminho, nome, *valor, false); !m.empty()) return m;
    return {};
}

// Os campos do contato que o arquivo guarda (a observação só quando `comObservacao`).
std::string ConferirContato(const std::string& caminho, const TContato& c, bool comObservacao) {
    for (const auto& campo : camposContato) {
        if (campo.observacao() && !comObservacao) continue;
        if (std::string m = ConferirTexto(caminho, campo.nome, c.*campo.membro, campo.observacao());
            !m.empty())
            return m;
    }
    return {};
}

// The last line gets its CR LF too. Without it, an empty last field, such as a blank observation,
// would vanish in DividirLinhas and the file would be reported as ending early.
std::string Juntar(const std::vector<std::string>& linhas) {
    std::string s;
    for (const std::string& l : linhas) {
        s += Utf8ParaCp1252(l);
        s += "\r\n";
    }
    return s;
}

// Appends the contact to linhas in the order of camposContato, which is the order LerContato
// expects. The check runs first, so on failure linhas is untouched and nothing reaches the disk.
std::string ContatoParaGravar(const std::string& caminho, const TContato& c, bool comObservacao,
                              std::vector<std::string>& linhas) {
    if (std::string m = ConferirContato(caminho, c, comObservacao); !m.empty()) return m;
    for (const auto& campo : camposContato)
        if (!campo.observacao())
            linhas.push_back(c.*campo.membro);
        else if (comObservacao)
            linhas.push_back(ObservacaoParaLinha(c.observacao));
    return {};
}

} // namespace

std::string LerCores(const std::string& caminho, TCores& cores) {
    TLinhasCfg a;
    if (std::string m = AbrirCfg(caminho, a); !m.empty()) return m;
    // Works on a copy so that a bad line halfway through does not leave a mix of old and new
    // colours in the caller's object.
    TCores lidas = cores;
    for (size_t k = 0; k < ordemLinhasCores.size(); ++k) {
        const std::string esperado = "uma cor (inteiro de 0 a 16777215, B·65536 + G·256 + R)";
        const std::string* l = LinhaCfg(a, k + 1);
        if (!l) return Danificado(caminho, k + 1, esperado, nullptr);
        const auto v = LerInteiro(*l);
        // Red is the lowest byte: "255" is pure red and "16711680" (255·65536) is pure blue.
        // 0xFFFFFF is 16777215, the highest value accepted.
        if (!v || *v < 0 || *v > 0xFFFFFF) return Danificado(caminho, k + 1, esperado, l);
        lidas[static_cast<size_t>(ordemLinhasCores[k])] = static_cast<TCor>(*v);
    }
    if (std::string m = ConferirSobra(a, ordemLinhasCores.size()); !m.empty()) return m;
    cores = lidas;
    return {};
}

std::string GravarCores(const std::string& caminho, const TCores& cores) {
    std::vector<std::string> linhas;
    for (const int slot : ordemLinhasCores)
        linhas.push_back(std::to_string(cores[static_cast<size_t>(slot)]));
    return GravarAtomico(caminho, Juntar(linhas));
}

std::string LerFabricante(const std::string& caminho, bool& imprimir, TContato& fabricante) {
    TLinhasCfg a;
    if (std::string m = AbrirCfg(caminho, a); !m.empty()) return m;
    const std::string* l = LinhaCfg(a, 1);
    if (!l) return Danificado(caminho, 1, "a opção de imprimir os dados do fabricante (1 ou 0)", nullptr);
    TContato c;
    if (std::string m = LerContato(caminho, 2, false, c, a); !m.empty()) return m;
    // Só "1" marca a impressão; qualquer outro texto a desmarca (arquivos escritos à mão
    // continuam abrindo).
    imprimir = *l == "1";
    c.observacao = fabricante.observacao; // o fabricante não tem observação no arquivo
    fabricante = c;
    return {};
}

std::string GravarFabricante(const std::string& caminho, bool imprimir, const TContato& fabricante) {
    std::vector<std::string> linhas = {imprimir ? "1" : "0"};
    if (std::string m = ContatoParaGravar(caminho, fabricante, false, linhas); !m.empty()) return m;
    return GravarAtomico(caminho, Juntar(linhas));
}

std::string LerProjetista(const std::string& caminho, TContato& projetista) {
    TLinhasCfg a;
    if (std::string m = AbrirCfg(caminho, a); !m.empty()) return m;
    TContato c;
    if (std::string m = LerContato(caminho, 1, true, c, a); !m.empty()) return m;
    projetista = c;
    return {};
}

std::string GravarProjetista(const std::string& caminho, const TContato& projetista) {
    std::vector<std::string> linhas;
    if (std::string m = ContatoParaGravar(caminho, projetista, true, linhas); !m.empty()) return m;
    return GravarAtomico(caminho, Juntar(linhas));
}

std::string LerTerreno(const std::string& caminho, std::vector<TSolo>& solos) {
    TLinhasCfg a;
    if (std::string m = AbrirCfg(caminho, a); !m.empty()) return m;
    const std::string esperadoN = "o número de solos (inteiro, pelo menos 1)";
    const std::string* l = LinhaCfg(a, 1);
    if (!l) return Danificado(caminho, 1, esperadoN, nullptr);
    const auto n = LerInteiro(*l);
    // O limite só evita reservar memória absurda por um arquivo estragado.
    if (!n || *n < 1 || *n > 100000) return Danificado(caminho, 1, esperadoN, l);
    const size_t N = static_cast<size_t>(*n);
    // Once this passes, the direct indexing in the loop below stays in range, and the vector of N
    // soils is not allocated for a count the file does not back up.
    if (a.linhas.size() < 3 * N + 1)
        return Danificado(caminho, a.linhas.size() + 1,
                          std::to_string(N) + " nomes, " + std::to_string(N) + " pesos específicos e " +
                              std::to_string(N) + " ângulos de atrito (" + std::to_string(3 * N + 1) +
                              " linhas)",
                          nullptr);
    std::vector<TSolo> lidos(N);
    for (size_t k = 0; k < N; ++k) {
        const size_t lNome = 2 + k, lPeso = 2 + N + k, lAngulo = 2 + 2 * N + k;
        const std::string s = std::to_string(k + 1);
        const std::string& nome = a.linhas[lNome - 1];
        if (nome.empty()) return Danificado(caminho, lNome, "o nome do solo " + s, &nome);
        const std::string& peso = a.linhas[lPeso - 1];
        // The number is parsed only to check it. The soil keeps the original text, so "18,00" is
        // saved again as "18,00" and not reformatted.
        const auto p = LerNumero(peso);
        if (!p || *p <= 0)
            return Danificado(caminho, lPeso,
                              "o peso específico do solo " + s + " em kN/m³ (número maior que zero)", &peso);
        const std::string& angulo = a.linhas[lAngulo - 1];
        const auto f = LerNumero(angulo);
        if (!f || *f < 0 || *f >= 90)
            return Danificado(caminho, lAngulo,
                              "o ângulo de atrito do solo " + s + " em graus (de 0 a menos de 90)", &angulo);
        lidos[k] = TSolo{nome, peso, angulo};
    }
    if (std::string m = ConferirSobra(a, 3 * N + 1); !m.empty()) return m;
    solos = std::move(lidos);
    return {};
}

std::string GravarTerreno(const std::string& caminho, const std::vector<TSolo>& solos) {
    std::vector<std::string> linhas = {std::to_string(solos.size())};
    // All three texts of each soil are checked in this first pass, which also adds the names. The
    // weights and angles need loops of their own because each column must be complete before the
    // next begins.
    for (const TSolo& s : solos) {
        if (std::string m = ConferirTextos(caminho, {{"Nome do solo", &s.nome},
                                                     {"Peso específico", &s.pesoEspecifico},
                                                     {"Ângulo de atrito", &s.anguloAtrito}});
            !m.empty())
            return m;
        linhas.push_back(s.nome);
    }
    for (const TSolo& s : solos)
        linhas.push_back(s.pesoEspecifico);
    for (const TSolo& s : solos)
        linhas.push_back(s.anguloAtrito);
    return GravarAtomico(caminho, Juntar(linhas));
}

namespace {

const char* const nomeCores = "Cores.ini";
const char* const nomeFabricante = "Fabricante.ini";
const char* const nomeProjetista = "Projetista.ini";
const char* const nomeTerreno = "Terreno.ini";

// Finds an existing folder such as "Config" too, so that saving does not create a second one
// beside it.
std::string PastaConfig(const std::string& pastaInicial) {
    return CaminhoSemCaixa(pastaInicial, "config");
}

// An empty message stays empty, since it stands for success.
std::string ComPadrao(const std::string& m) {
    return m.empty() ? m : m + " Foram usados os valores padrão para este arquivo.";
}

} // namespace

std::string CaminhoConfiguracao(const std::string& pastaInicial, const std::string& nome) {
    return CaminhoSemCaixa(PastaConfig(pastaInicial), nome);
}

std::vector<std::string> CarregarConfiguracoes(const std::string& pastaInicial, TConfiguracoes& cfg) {
    // Cada arquivo vale por si: um danificado fica com o padrão e os outros são lidos, de
    // modo que o programa sempre parte. Um arquivo que falta na pasta de trabalho vem das
    // configurações padrão instaladas, quando há (arquivos/Instalacao.h).
    // Um arquivo que existe mas não se lê seria sobrescrito com os padrões na saída do
    // programa; antes disso guarda-se uma cópia dele, para que nada do usuário se perca.
    std::vector<std::string> avisos;
    // Turns the result of one reader into a warning. A missing file gets only the warning, as
    // there is nothing to copy; an existing one is copied to the same name plus ".danificado",
    // replacing an earlier copy. If copying fails, its cause is added to the same warning.
    auto anotar = [&](const std::string& caminho, const std::string& m) {
        if (m.empty()) return;
        std::string aviso = ComPadrao(m);
        std::error_code ec;
        if (std::filesystem::is_regular_file(caminho, ec)) {
            const std::string copia = caminho + ".danificado";
            // A cópia também passa pela gravação atômica: uma falha não deixa meia cópia.
            std::string bytes;
            // LerBytes accepts up to 16 MiB, while AbrirCfg stops at 1 MiB, so a file of 2 MiB
            // refused as a configuration can still be copied.
            std::string falha = LerBytes(caminho, bytes);
            if (falha.empty()) falha = GravarAtomico(copia, bytes);
            if (falha.empty())
                aviso += " Uma cópia do arquivo danificado foi guardada em \"" + copia + "\".";
            else
                aviso += " " + falha;
        }
        avisos.push_back(aviso);
    };
    const std::string caminhoCores = CaminhoConfiguracaoLeitura(pastaInicial, nomeCores);
    // Each block below starts from defaults, not from what cfg held. The readers leave their
    // target alone on failure, so assigning it to cfg afterwards is right in both cases.
    TCores cores = CoresPadrao();
    anotar(caminhoCores, LerCores(caminhoCores, cores));
    cfg.cores = cores;

    const std::string caminhoFabricante = CaminhoConfiguracaoLeitura(pastaInicial, nomeFabricante);
    bool imprimir = false;
    TContato fabricante;
    anotar(caminhoFabricante, LerFabricante(caminhoFabricante, imprimir, fabricante));
    cfg.imprimirFabricante = imprimir;
    cfg.fabricante = fabricante;

    const std::string caminhoProjetista = CaminhoConfiguracaoLeitura(pastaInicial, nomeProjetista);
    TContato projetista;
    anotar(caminhoProjetista, LerProjetista(caminhoProjetista, projetista));
    cfg.projetista = projetista;

    const std::string caminhoTerreno = CaminhoConfiguracaoLeitura(pastaInicial, nomeTerreno);
    std::vector<TSolo> solos = TConfiguracoes::SolosPadrao();
    anotar(caminhoTerreno, LerTerreno(caminhoTerreno, solos));
    cfg.solos = std::move(solos);
    return avisos;
}

// Tries all four files even if one fails and returns the messages of those that did; an empty list
// means everything was saved.
std::vector<std::string> GravarConfiguracoes(const std::string& pastaInicial, const TConfiguracoes& cfg) {
    std::vector<std::string> falhas;
    std::error_code ec;
    const std::string pasta = PastaConfig(pastaInicial);
    std::filesystem::create_directories(pasta, ec);
    auto anotar = [&](const std::string& m) {
        if (!m.empty()) falhas.push_back(m);
    };
    // CaminhoSemCaixa returns the existing name when only the case differs, so a "FABRICANTE.INI"
    // is replaced instead of gaining a twin.
    anotar(GravarFabricante(CaminhoSemCaixa(pasta, nomeFabricante), cfg.imprimirFabricante, cfg.fabricante));
    anotar(GravarProjetista(CaminhoSemCaixa(pasta, nomeProjetista), cfg.projetista));
    anotar(GravarCores(CaminhoSemCaixa(pasta, nomeCores), cfg.cores));
    anotar(GravarTerreno(CaminhoSemCaixa(pasta, nomeTerreno), cfg.solos));
    return falhas;
}

} // namespace tervo
