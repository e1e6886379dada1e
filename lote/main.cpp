// tervo-lote: ponto de entrada. "calcular" e "--help" ficam no núcleo (testável);
// "relatorio" e "catalogo" são despachados aqui porque recebem argc/argv como vieram.
#include <iostream>
#include <string>
#include <vector>

#include "calculo/MemoriaProcesso.h"
#include "lote/Lote.h"
#include "lote/Saida.h"

#if defined(TERVO_LOTE_RELATORIO) && __has_include("lote/ComandoRelatorio.h")
#include "lote/ComandoRelatorio.h"
#define TERVO_TEM_RELATORIO 1
#include "lote/ComandoMemoria.h"
#include "lote/ComandoPrancha.h"
#endif
#if __has_include("lote/Catalogo.h")
#include "lote/Catalogo.h"
#define TERVO_TEM_CATALOGO 1
#endif

int main(int argc, char** argv) {
    tervo::ManterMemoriaNoProcesso(); // o catálogo calcula milhares de projetos seguidos
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    // Os temporários de uma execução morta (kill -9, falta de energia) saem no começo de
    // qualquer comando, na pasta de trabalho e nas dos arquivos nomeados.
    tervo::LimparAoIniciar(tervo::PastaDeTrabalho(), argumentos);
    bool tratado = true;
    const int codigo =
        tervo::ExecutarLote(argumentos, tervo::PastaDeTrabalho(), std::cout, std::cerr, tratado);
    if (tratado) return codigo;

    const std::string& comando = argumentos[0];
    if (comando == "relatorio") {
#ifdef TERVO_TEM_RELATORIO
        using namespace tervo; // vale tanto para a função global quanto para a do namespace
        return ExecutarRelatorio(argc, argv);
#else
        std::cerr << "tervo-lote: o comando \"relatorio\" não está disponível nesta versão.\n";
        return tervo::saidaArquivo;
#endif
    }
    if (comando == "memoria") {
#ifdef TERVO_TEM_RELATORIO
        using namespace tervo;
        return ExecutarMemoria(argc, argv);
#else
        std::cerr << "tervo-lote: o comando \"memoria\" não está disponível nesta versão.\n";
        return tervo::saidaArquivo;
#endif
    }
    if (comando == "prancha") {
#ifdef TERVO_TEM_RELATORIO
        using namespace tervo;
        return ExecutarPrancha(argc, argv);
#else
        std::cerr << "tervo-lote: o comando \"prancha\" não está disponível nesta versão.\n";
        return tervo::saidaArquivo;
#endif
    }
    if (comando == "catalogo") {
#ifdef TERVO_TEM_CATALOGO
        using namespace tervo;
        return ExecutarComandoCatalogo(argc, argv);
#endif
    }
    std::cerr << "tervo-lote: o comando \"" << comando << "\" não está disponível nesta versão.\n";
    return tervo::saidaArquivo;
}
