// O desenho de fôrma e armação pintado pelo mesmo pintor da tela: as armaduras (vermelho)
// ficam dentro da caixa da seção e o quadro de aço à direita dela. Com TERVO_PNG_ARMACAO a
// imagem é gravada nesse caminho, para ser vista.
#include <QtTest>

#include "comum/Exemplos.h"
#include "desenho/Armacao.h"
#include "pintura/Renderizador.h"

using namespace tervo;

class ArmacaoImagem : public QObject {
    Q_OBJECT
  private slots:
    void PintaSecaoArmadurasEQuadro() {
        const teste::Execucao e(teste::ProjetoDoExemplo("exemplo_secao_variavel"));
        QVERIFY(e.resultado.sucesso());
        const TDesenhoArmacao d = DesenharArmacao(e.projeto, e.modelo, e.escolhas);
        const TDesenho px = DesenharArmacaoPixels(d, 3600, 1600);
        const QImage img = RenderizarDesenho(px);
        if (const QByteArray png = qgetenv("TERVO_PNG_ARMACAO"); !png.isEmpty())
            img.save(QString::fromUtf8(png));

        // Caixa em pixels dos traços vermelhos e dos pretos (fôrma e quadro).
        int xVermelhoMax = -1, xPretoMax = -1, vermelhos = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 80 && c.blue() < 80) {
                    ++vermelhos;
                    xVermelhoMax = std::max(xVermelhoMax, x);
                }
                if (c.red() < 60 && c.green() < 60 && c.blue() < 60) xPretoMax = std::max(xPretoMax, x);
            }
        QVERIFY(vermelhos > 500);
        // Armaduras e dobramento ficam à esquerda; o quadro (preto) vai bem além deles.
        QVERIFY(xVermelhoMax < img.width() * 3 / 5);
        QVERIFY(xPretoMax > img.width() * 2 / 3);
    }
};

QTEST_MAIN(ArmacaoImagem)
#include "ArmacaoImagem.moc"
