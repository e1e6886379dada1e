#pragma once
// O caminho único de gravação de tudo o que o programa e o tervo-lote escrevem: um
// temporário exclusivo de nome curto na pasta do destino, cada escrita conferida, fsync do
// arquivo e da pasta, e a troca por rename. Numa falha o temporário é apagado, o destino
// fica como estava e a mensagem diz por quê.
#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace tervo {

// As chamadas do sistema de que a gravação depende. Os testes trocam uma delas por outra
// que falha (com errno), para ver cada falha tratada; o programa usa SistemaReal().
struct TSistemaArquivos {
    virtual ~TSistemaArquivos() = default;
    // Cria o arquivo exclusivo do modelo "...XXXXXX" (como mkostemp); -1 e errno na falha.
    virtual int CriarTemporario(std::string& modelo);
    virtual ssize_t Escrever(int fd, const char* dados, size_t n);
    virtual int Sincronizar(int fd);
    virtual int Fechar(int fd);
    virtual int Renomear(const std::string& de, const std::string& para);
    virtual int SincronizarPasta(const std::string& pasta);
};
TSistemaArquivos& SistemaReal();

// Um arquivo de saída gravado aos poucos (o catálogo, linha a linha): os bytes vão para o
// temporário, e só Concluir() o põe no lugar do destino. Destruído sem Concluir(), o
// temporário é apagado e o destino não muda.
class TSaidaAtomica {
  public:
    explicit TSaidaAtomica(std::string destino, TSistemaArquivos& sistema = SistemaReal());
    ~TSaidaAtomica();
    TSaidaAtomica(const TSaidaAtomica&) = delete;
    TSaidaAtomica& operator=(const TSaidaAtomica&) = delete;

    // Cria o temporário; "" no sucesso ou a mensagem.
    std::string Abrir();
    // Acrescenta os bytes ao temporário; numa falha o temporário já foi apagado.
    std::string Escrever(std::string_view bytes);
    // fsync, permissões, rename sobre o destino e fsync da pasta; depois apaga os
    // temporários abandonados do mesmo destino.
    std::string Concluir();
    // Apaga o temporário (se houver) sem tocar no destino.
    void Descartar();

    bool aberta() const { return fd_ >= 0; }
    const std::string& destino() const { return destino_; }
    const std::string& temporario() const { return temporario_; }

  private:
    std::string Falha(int erro);

    std::string pedido_;  // o caminho como o usuário o deu (nas mensagens)
    std::string destino_; // o caminho gravado (o alvo, quando o pedido é um link)
    std::string pasta_;
    TSistemaArquivos& sistema_;
    int fd_ = -1;
    std::string temporario_;
};

// Grava `bytes` inteiros em `caminho` por TSaidaAtomica; "" no sucesso ou a mensagem.
std::string GravarAtomico(const std::string& caminho, const std::string& bytes, TSistemaArquivos& sistema);

// O nome assinado de um temporário: `prefixo` e oito caracteres tirados do dispositivo, do
// inode e do dono do arquivo `info`.
std::string NomeAssinado(const std::string& prefixo, const struct stat& info);

// O arquivo `nome` (com `info` do próprio arquivo, sem seguir link) é um temporário que este
// programa criou: o nome tem o prefixo e a assinatura dele, e ele é um arquivo comum do
// usuário atual com um só nome. Nenhum arquivo do usuário (".obra.tvo.backup", os
// temporários do rsync) passa por isto.
bool TemporarioNosso(const std::string& nome, const struct stat& info);

// Apaga da pasta os temporários nossos abandonados (a gravação morreu no meio): com mais de
// alguns segundos e sem a trava de quem grava. Cada gravação concluída e o início de cada
// comando e janela a chamam. Devolve quantos apagou.
int LimparTemporariosAbandonados(const std::string& pasta);

// Prefixo dos temporários de `destino` na pasta dele (".tervo-" e 8 dígitos hexadecimais
// do nome), curto para que um destino de 255 bytes ainda caiba no limite do nome.
std::string PrefixoTemporario(const std::string& nomeDestino);

// Causa de uma falha de gravação, em português ("não há espaço no disco", "a pasta \"…\"
// não existe", ...).
std::string DescreverErroGravacao(int erro, const std::string& pasta);

// Os dois caminhos levam ao mesmo arquivo (mesmo dispositivo e inode, seguindo links)?
// Um caminho que não existe não é o mesmo de nenhum.
bool MesmoArquivo(const std::string& a, const std::string& b);

// Confere que a saída não é nenhuma das entradas; "" quando não é, ou a mensagem que recusa
// a gravação. Todo comando que grava uma saída a partir de arquivos lidos a chama antes de
// escrever.
std::string ConferirSaidaDistinta(const std::string& saida, const std::vector<std::string>& entradas);

// As pastas de dados do programa dentro da pasta de trabalho (configurações, figuras e o
// manual): entradas de todo comando, mesmo dos que não as leem, porque a próxima execução lê.
inline constexpr const char* pastasProtegidas[] = {"config", "figuras", "ajuda"};

// A regra única de toda saída, do tervo-lote e das janelas: a saída não é nenhuma das
// `entradas` (o projeto, a lista de recentes...), nenhum arquivo de config/, figuras/ ou
// ajuda/ de `pastaTrabalho`, nem fica dentro de uma dessas pastas; também através de links.
// Os caminhos são bytes, como o sistema os vê: a conferência e a gravação nomeiam o mesmo
// arquivo. "" quando a saída pode ser gravada, ou a mensagem que a recusa.
std::string ConferirSaida(const std::string& saida, const std::string& pastaTrabalho,
                          const std::vector<std::string>& entradas);

// Os arquivos comuns de uma pasta (sem descer às subpastas): as entradas implícitas de um
// comando, como config/ e figuras/.
std::vector<std::string> ArquivosDaPasta(const std::string& pasta);

} // namespace tervo
