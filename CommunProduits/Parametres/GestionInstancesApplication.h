#pragma once
// How many copies of one application may run at once, in a session ("Local\") or on the machine
// ("Global\"), and the wake-up of the running copy by a refused one.
//
// A slot is a lock file held with flock for the life of the object: the session's under the
// user's runtime folder, the machine's under the machine folder. The copy that holds a slot
// listens on a Unix-domain socket beside it; a refused copy that signals sends it its session
// number, and the application frame, which polls DescripteurReveil, brings its window forward.
//
//   IPtr<IGestionInstancesApplication> LInstances(Creer<TGestionInstancesApplication>(LInfo, false, 4, "LOCAL"));
//   std::string LTexte;
//   if (!LInstances->VerifierLancement(1, LTexte, true)) { Afficher(LTexte); return; }

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Parametres/InformationApplication.h"

VN_RESOURCESTRING(GestionInstancesApplication_RS_LancementUnique, "Cette application ne peut être lancée qu'une seule fois sur ce poste.");
VN_RESOURCESTRING(GestionInstancesApplication_RS_LancementMultiple_D, "Cette application ne peut être lancée que %d fois sur ce poste.");

struct IGestionInstancesApplication : IInterface
{
  VN_IID(IGestionInstancesApplication, "{F8D63F24-72CB-4558-9E87-E9A09D0FEA02}");
  virtual std::string GetNom() = 0;
  // The number of the wake-up message (0 when none could be given).
  virtual uint32_t GetMessage() = 0;
  // True when this process got one of the ANombreMax slots (kept until the object goes).
  virtual bool Reserver(int ANombreMax) = 0;
  // True when a slot was got; otherwise the refusal text and, when asked, the wake-up of the
  // running copies.
  [[nodiscard]] virtual bool VerifierLancement(int ANombreMax, std::string& AMessage, bool ASignaler) = 0;
  // True when some process holds one of the slots; holds none afterwards.
  virtual bool EstLancee(int ANombreMax) = 0;
};

class TGestionInstancesApplication : public TObjetInterfacable, public IGestionInstancesApplication
{
  VN_CLASSE(TGestionInstancesApplication, TObjetInterfacable, IGestionInstancesApplication)
public:
  TGestionInstancesApplication(const IPtr<IInformationApplication>& AInformation, bool AGlobal, int ANombreNumeros,
                               const std::string& ASuffixe);
  ~TGestionInstancesApplication() override;

  std::string GetNom() override { return FNom; }
  uint32_t GetMessage() override { return FMessage; }
  bool Reserver(int ANombreMax) override;
  [[nodiscard]] bool VerifierLancement(int ANombreMax, std::string& AMessage, bool ASignaler) override;
  bool EstLancee(int ANombreMax) override;

  // The socket on which wake-ups arrive while a slot is held (-1 otherwise): readable when one
  // is waiting.
  int DescripteurReveil() const { return FSocketReveil; }
  // Takes the waiting wake-ups: the session numbers of the copies that asked.
  std::vector<uint32_t> LireReveils();

  // The folder of the slots of one scope: the machine folder's, or the user's runtime folder's
  // for his session (EDossierPriveRefuse when that folder cannot be trusted).
  static std::string DossierCreneaux(bool AGlobal);

private:
  std::string NomCreneau(int AIndice) const;
  std::string FichierCreneau(int AIndice) const;
  std::string SocketCreneau(int AIndice) const;
  // The descriptor of the slot's lock when it was free and is now held by us; -1 when taken.
  int EssayerCreneau(int AIndice);
  void Signaler(int ANombreMax);

  std::string FNom;
  uint32_t FMessage = 0;
  bool FGlobal;
  int FVerrou = -1;
  int FSocketReveil = -1;
  std::string FCheminSocket;
};
