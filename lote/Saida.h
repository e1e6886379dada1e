#pragma once
// A saída dos comandos do tervo-lote que gravam um arquivo: "-o -" é a saída padrão (como
// no catálogo); qualquer outro nome vai pela gravação atômica.
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <vector>

namespace tervo {

struct TExecucaoLote;

// A pasta de trabalho atual, de onde vêm config/ e figuras/; "." quando não se pode lê-la.
std::string PastaDeTrabalho();

// O nome que pede a saída padrão.
bool SaidaPadrao(const std::string& caminho);

// Grava `bytes` em `caminho`, ou escreve-os em `padrao` quando o caminho é "-". "" no
// sucesso ou a mensagem com a causa.
std::string GravarSaidaLote(const std::string& caminho, const std::string& bytes, std::ostream& padrao);

// Escreve `bytes` em `padrao` e confere (flush incluído); "" ou a mensagem.
std::string EscreverSaidaPadrao(std::ostream& padrao, const std::string& bytes);

// Os argumentos dos comandos que gravam um arquivo a partir de um projeto:
// "ARQ.tvo -o SAIDA", mais as opções próprias do comando (sem valor).
struct TComandoSaida {
    std::string arquivo, saida;
    std::vector<std::string> opcoes; // as opções aceitas que apareceram, na ordem
    bool Tem(const std::string& opcao) const;
};

// Lê os argumentos que seguem o nome do comando. `tipo` é o que a saída é ("PDF", "DXF") e
// `exemplo` o nome de exemplo da mensagem ("ARQ.pdf"). "" ou o motivo do uso incorreto.
std::string LerComandoSaida(const std::vector<std::string>& argumentos, const std::string& tipo,
                            const std::string& exemplo, std::initializer_list<const char*> opcoesAceitas,
                            TComandoSaida& comando);

// A saída nunca toma o lugar de algo que o comando lê: o projeto, os arquivos de config/,
// figuras/ e ajuda/ da pasta de trabalho (sempre, por ConferirSaida) e os das `subpastas`
// a mais que o comando nomear. "" ou a mensagem da recusa.
std::string ConferirSaidaDoComando(const TComandoSaida& comando, const std::string& pasta,
                                   std::initializer_list<const char*> subpastas = {});

// O começo de todo comando: apaga os temporários nossos abandonados (de uma execução morta)
// na pasta de trabalho e nas pastas dos arquivos nomeados nos `argumentos`.
void LimparAoIniciar(const std::string& pasta, const std::vector<std::string>& argumentos);

// O estado de que os produtos de um arquivo precisam: o veredito é o do cálculo completo
// (cortante e fissuração incluídas); o conteúdo é o do projeto como o Abrir o deixa, com as
// telas e barras gravadas nele. Escreve em `erros` os avisos e, quando não há o que gravar,
// o motivo ("…; `produto` não foi gerado.") e devolve o código de saída; 0 com `aberto`
// pronto.
int AbrirParaProduto(const std::string& arquivo, const std::string& pasta, const std::string& produto,
                     std::ostream& erros, TExecucaoLote& aberto);

} // namespace tervo
