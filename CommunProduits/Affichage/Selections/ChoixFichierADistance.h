#pragma once
// The file and folder choosers of a server's disks: every question goes to the server's file
// system service and is waited for (45 s at most) through the server's wait; the choices run
// the chooser dialog, found in the extension registry as IDialoguesChoixADistance.
//
//   IPtr<IGUIChoixFichier> LChoix = Creer<TGUIChoixFichierADistance>(LService, LAttente, "");
//   if (LChoix->ChoisirFichier(LChemin, false, "Ouvrir", "", "D:\\Exports", "xml", LFiltres, false)) ...

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Serialisation/I_Progression.h"

// The waits on the server's answers (ms).
inline constexpr int32_t CDelaiAttenteSystemeFichiersADistance = 45000;

// A chooser of a server's disks: the target names the caller's context on the server.
struct IGUISystemeFichiersADistance : IInterface
{
  VN_IID(IGUISystemeFichiersADistance, "{A3E85C21-6F0B-4D97-8E42-1B7D9C30F56A}");
  virtual void DefinirCible(const std::string& ACible) = 0;
};

// The chooser dialog of a server's disks. True when the user chose; APath then holds the choice.
struct IDialoguesChoixADistance : IInterface
{
  VN_IID(IDialoguesChoixADistance, "{D6F2B814-3C5A-4E09-9B7E-52A1C8E40D93}");
  virtual bool ChoisirRepertoireADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ATitre,
                                          const std::string& ALibelleBouton, std::string& APath, const std::string& ACible,
                                          const IPtr<IAttente>& AAttente) = 0;
  virtual bool ChoisirFichierADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::set<std::string>& AExempts,
                                       const std::string& ATitre, const std::string& ALibelleBouton, const TypeDefinitionsFiltre& AFiltres,
                                       std::string& APath, const std::string& AExtensionDefaut, const std::string& ACible,
                                       const IPtr<IAttente>& AAttente, bool AEnregistrement, bool AFichiersCaches) = 0;
  virtual void OuvrirExplorateurADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const std::string& ACheminInitial,
                                          const std::string& ACible, const IPtr<IAttente>& AAttente) = 0;
};

// Asks the server whether the path can be reached (and written when AVerifierEcriture); false
// when the server answered nothing. Raises the wait's error (failure, time-out, interruption).
bool TesterAccesCheminADistance(const IPtr<IAttente>& AAttente, const IPtr<IServiceSystemeFichiersADistance>& AService,
                                const IPtr<IProgression>& AProgression, const std::string& ACible, const std::string& AChemin,
                                bool AEstUnFichier, bool AVerifierEcriture);

class TGUIChoixFichierADistance : public TObjetInterfacable, public IGUISystemeFichiersADistance, public IGUIChoixFichier
{
  VN_CLASSE(TGUIChoixFichierADistance, TObjetInterfacable, IGUISystemeFichiersADistance, IGUIChoixFichier)
public:
  TGUIChoixFichierADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const IPtr<IAttente>& AAttente, std::string ACible)
      : FService(AService), FAttente(AAttente), FCible(std::move(ACible))
  {}

  void DefinirCible(const std::string& ACible) override { FCible = ACible; }

  // The path is first made absolute against the initial folder; a default extension is added to
  // a chosen name without one. A server's paths are its own: AUnc changes nothing.
  bool ChoisirFichier(std::string& ANomFichier, bool AUnc, const std::string& ATitre, const std::string& ALibelleBouton,
                      const std::string& ARepertoireInitial, const std::string& AExtensionDefaut, const TypeDefinitionsFiltre& AFiltres,
                      bool AFichiersCaches) override;
  bool ChoisirFichierPourEnregistrer(std::string& ANomFichier, bool AUnc, const std::string& ATitre, const std::string& ALibelleBouton,
                                     const std::string& ARepertoireInitial, const std::string& AExtensionDefaut,
                                     const TypeDefinitionsFiltre& AFiltres) override;

  // Without AEcriture the file exists; with it an existing file must be writable itself, a new
  // one needs a folder that takes files. Raises the wait's error.
  bool TesterAcces(const std::string& AChemin, bool AEcriture) override;
  // True when the server sent the file, empty or not. Raises the wait's error.
  bool LireContenu(const std::string& AChemin, std::vector<uint8_t>& AContenu) override;
  // True when the server wrote the file. Raises the wait's error.
  bool EcrireContenu(const std::string& AChemin, const std::vector<uint8_t>& AContenu) override;

private:
  bool Choisir(std::string& ANomFichier, const std::string& ATitre, const std::string& ALibelleBouton,
               const std::string& ARepertoireInitial, const std::string& AExtensionDefaut, const TypeDefinitionsFiltre& AFiltres,
               bool AEnregistrement, bool AFichiersCaches);

  IPtr<IServiceSystemeFichiersADistance> FService;
  IPtr<IAttente> FAttente;
  std::string FCible;
  std::set<std::string> FExempts;
};

class TGUIChoixRepertoireADistance : public TObjetInterfacable, public IGUISystemeFichiersADistance, public IGUIChoixRepertoire
{
  VN_CLASSE(TGUIChoixRepertoireADistance, TObjetInterfacable, IGUISystemeFichiersADistance, IGUIChoixRepertoire)
public:
  TGUIChoixRepertoireADistance(const IPtr<IServiceSystemeFichiersADistance>& AService, const IPtr<IAttente>& AAttente, std::string ACible)
      : FService(AService), FAttente(AAttente), FCible(std::move(ACible))
  {}

  void DefinirCible(const std::string& ACible) override { FCible = ACible; }
  // AUnc changes nothing: a server's paths are its own.
  bool ChoisirRepertoire(std::string& ARepertoire, bool AUnc, const std::string& ATitre, const std::string& ALibelleBouton) override;

  // The folder can be reached (and takes files when AEcriture). Raises the wait's error.
  bool TesterAcces(const std::string& AChemin, bool AEcriture) override;
  void OuvrirExplorateur(const std::string& AChemin) override;

private:
  IPtr<IServiceSystemeFichiersADistance> FService;
  IPtr<IAttente> FAttente;
  std::string FCible;
};
