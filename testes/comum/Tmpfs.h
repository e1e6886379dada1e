#pragma once
// Um disco pequeno de verdade (tmpfs) para ver o disco cheio e o disco protegido contra
// gravação. Montar exige privilégio: sem ele `montado` fica falso e o teste se pula.
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tervo {

struct TTmpfs {
    std::string pasta;
    bool montado = false;
    std::string motivo; // por que não montou

    explicit TTmpfs(size_t kiB) {
        char modelo[] = "/tmp/tervo-tmpfs-XXXXXX";
        if (!::mkdtemp(modelo)) {
            motivo = std::strerror(errno);
            return;
        }
        pasta = modelo;
        opcoes_ = "size=" + std::to_string(kiB) + "k,mode=0755";
        montado = ::mount("tmpfs", pasta.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, opcoes_.c_str()) == 0;
        if (!montado) motivo = std::string("mount tmpfs: ") + std::strerror(errno);
    }
    // Remonta só para leitura (o disco protegido contra gravação).
    bool SomenteLeitura() {
        return ::mount("tmpfs", pasta.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       opcoes_.c_str()) == 0;
    }
    ~TTmpfs() {
        if (montado) ::umount2(pasta.c_str(), MNT_DETACH);
        if (!pasta.empty()) ::rmdir(pasta.c_str());
    }
    TTmpfs(const TTmpfs&) = delete;
    TTmpfs& operator=(const TTmpfs&) = delete;

  private:
    std::string opcoes_;
};

} // namespace tervo
