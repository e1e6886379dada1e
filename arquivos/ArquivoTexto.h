#pragma once
// O que os arquivos de projeto e de configuração têm em comum: ler os bytes inteiros,
// gravar de modo atômico, dividir em linhas CR LF e guardar observações de várias linhas
// numa linha só.
#include <string>
#include <string_view>
#include <vector>

namespace tervo {

// Lê o arquivo inteiro em `bytes`; "" no sucesso ou a mensagem em português.
std::string LerBytes(const std::string& caminho, std::string& bytes);

// Grava `bytes` num temporário exclusivo da mesma pasta e o renomeia sobre `caminho` (ver
// arquivos/Gravacao.h, o caminho único de gravação); "" no sucesso ou a mensagem em
// português com a causa. Numa falha o arquivo antigo fica inteiro e o temporário é apagado.
std::string GravarAtomico(const std::string& caminho, const std::string& bytes);

// Linhas do texto: cada uma termina em LF (o CR antes dele sai junto). O que vem depois
// do último LF, se houver, é a última linha.
std::vector<std::string> DividirLinhas(const std::string& bytes);
// A primeira linha (a partir de 1) com mais de `maximo` bytes, sem o CR LF, e o tamanho dela
// em *tamanho; 0 quando todas cabem. Conferida antes de DividirLinhas, que guarda cada linha
// numa string: 16 MiB de linhas em branco viravam meio gigabyte.
size_t LinhaLongaDemais(std::string_view bytes, size_t maximo, size_t* tamanho);

// Uma observação pode ter quebras de linha, mas no arquivo ocupa uma linha só. Cada
// quebra (CR LF, LF ou CR) é gravada como o byte 0x0B (tabulação vertical, a "quebra
// manual" de outros programas); nenhum campo digitado contém esse controle, de modo que
// uma observação de uma linha é gravada e lida byte a byte como está.
std::string ObservacaoParaLinha(std::string_view texto);
std::string LinhaParaObservacao(std::string_view linha);

// Caminho de `nome` dentro de `pasta`, comparando os nomes sem distinção de maiúsculas;
// quando não há arquivo assim, `pasta`/`nome` como escrito.
std::string CaminhoSemCaixa(const std::string& pasta, const std::string& nome);

// Descrição em português de um código errno.
std::string DescreverErro(int erro);

} // namespace tervo
