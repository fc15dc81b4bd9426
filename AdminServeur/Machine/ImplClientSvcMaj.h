#pragma once
// The update client the rest of the application holds: it forwards to the low-level client that
// keeps the pipe, reads the service's journal, and decides what to install and when. The two
// decisions belong to the variants: without windows (this file's TClientSvcMajNonGraphique, the
// command-line update mode) and interactive (the console and its elevated configuration).
//
//   IPtr<IClientSvcMaj> LClient(Creer<TClientSvcMajNonGraphique>(LBasNiveau));
//   Application->AjouterExtension(IClientSvcMaj::IID, LClient);
//   if (LClient->RechercherMaj()) ... the application is stopping for the installation

#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

VN_RESOURCESTRING(ClientSvcMaj_RS_ExtractionNonImplementee, "Extraction sur ce journal non implémentée.");

// The version that AVersion leads to: a special build (fourth number above 127) as it stands;
// else the latest published version when it shares AVersion's first three numbers, or those three
// numbers (padded with zeros). The result becomes the low-level client's best version. The
// service is asked afresh unless AAutomatique; its failures propagate.
TypeVersion VersionAInstaller(IClientBasNiveauSvcMaj& AClientBasNiveau, const TypeVersion& AVersion, bool AAutomatique);

class TClientSvcMaj : public TObjetInterfacable, public IClientSvcMaj
{
  VN_CLASSE(TClientSvcMaj, TObjetInterfacable, IClientSvcMaj, ISourceJournalEvenements)
public:
  explicit TClientSvcMaj(const IPtr<IClientBasNiveauSvcMaj>& AClientBasNiveau);

  // True when the application is now stopping for the installation.
  virtual bool InstallerDerniereVersion(bool AAutomatique) = 0;
  // AConnexionPossible: the running version can still be used (to connect to its server...).
  virtual bool InstallerVersion(const TypeVersion& AVersion, bool AConnexionPossible, bool AAutomatique) = 0;

  bool GetConnecte() override { return FClientBasNiveau->GetConnecte(); }
  bool ServiceTelechargementAccessible() override { return FClientBasNiveau->ServiceTelechargementAccessible(); }
  TypeParamClientSvcMaj GetParam() override { return FClientBasNiveau->GetParam(); }
  void SetParam(const TypeParamClientSvcMaj& AParam) override { FClientBasNiveau->SetParam(AParam); }
  IPtr<IInformationApplication> GetInformationApplication() override { return FClientBasNiveau->GetInformationApplication(); }
  TypeVersion GetMeilleureVersion() override { return FClientBasNiveau->GetMeilleureVersion(); }
  void SetMeilleureVersion(const TypeVersion& AVersion) override { FClientBasNiveau->SetMeilleureVersion(AVersion); }
  void Demarrer() override { FClientBasNiveau->Demarrer(); }
  void Arreter() override { FClientBasNiveau->Arreter(); }
  void AttendreConnexionServiceMaj() override { FClientBasNiveau->AttendreConnexionServiceMaj(); }
  bool RechercherMaj() override;
  bool MajProgrammee(TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenreApp, TypeVersion& AVersion,
                     int32_t& ANbSecondesAvantMaj, TypeNatureDelaiAvantMaj& ANatureDelai) override
  {
    return FClientBasNiveau->MajProgrammee(AProduit, AGenreApp, AVersion, ANbSecondesAvantMaj, ANatureDelai);
  }
  void AjouterAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne) override { FClientBasNiveau->AjouterAbonne(AAbonne); }
  void RetirerAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne) override { FClientBasNiveau->RetirerAbonne(AAbonne); }
  IPtr<IClientBasNiveauSvcMaj> GetClientBasNiveau() override { return FClientBasNiveau; }

  // The service's journal page, read with the guarded XML reader (EErreurXml on a bad text); no
  // document when the service answers no text.
  TDocumentXml GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override;
  // Always refused: the service keeps no journal per data item.
  TDocumentXml GetDocumentExtraction(const TypeDescripteurArticle& ADescripteur) override;

protected:
  IClientBasNiveauSvcMaj& ClientBasNiveau() const { return *FClientBasNiveau; }
  // The running application's version, as the low-level client names it to the service.
  TypeVersion VersionCourante() const;

private:
  const IPtr<IClientBasNiveauSvcMaj> FClientBasNiveau;
};

// A client that also implements IClientSvcMajSecondaire inherits IClientSvcMaj twice (once by its
// base, once by the secondary interface); this declares, in such a class, the operations of the
// second path as those of Base.
#define VN_CLIENT_SVC_MAJ_PAR(Base)                                                                                \
public:                                                                                                            \
  bool GetConnecte() override { return Base::GetConnecte(); }                                                      \
  bool ServiceTelechargementAccessible() override { return Base::ServiceTelechargementAccessible(); }              \
  TypeParamClientSvcMaj GetParam() override { return Base::GetParam(); }                                           \
  void SetParam(const TypeParamClientSvcMaj& AParam) override { Base::SetParam(AParam); }                          \
  IPtr<IInformationApplication> GetInformationApplication() override { return Base::GetInformationApplication(); } \
  TypeVersion GetMeilleureVersion() override { return Base::GetMeilleureVersion(); }                               \
  void SetMeilleureVersion(const TypeVersion& AVersion) override { Base::SetMeilleureVersion(AVersion); }          \
  void Demarrer() override { Base::Demarrer(); }                                                                   \
  void Arreter() override { Base::Arreter(); }                                                                     \
  void AttendreConnexionServiceMaj() override { Base::AttendreConnexionServiceMaj(); }                             \
  bool RechercherMaj() override { return Base::RechercherMaj(); }                                                  \
  bool MajProgrammee(TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenreApp, TypeVersion& AVersion,    \
                     int32_t& ANbSecondesAvantMaj, TypeNatureDelaiAvantMaj& ANatureDelai) override                 \
  {                                                                                                                \
    return Base::MajProgrammee(AProduit, AGenreApp, AVersion, ANbSecondesAvantMaj, ANatureDelai);                  \
  }                                                                                                                \
  void AjouterAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne) override { Base::AjouterAbonne(AAbonne); }          \
  void RetirerAbonne(const IPtr<IAbonneClientSvcMaj>& AAbonne) override { Base::RetirerAbonne(AAbonne); }          \
  IPtr<IClientBasNiveauSvcMaj> GetClientBasNiveau() override { return Base::GetClientBasNiveau(); }                \
  TDocumentXml GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) override    \
  {                                                                                                                \
    return Base::GetDocumentJournal(ACategories, AIndiceJournal);                                                  \
  }                                                                                                                \
  TDocumentXml GetDocumentExtraction(const TypeDescripteurArticle& ADescripteur) override                          \
  {                                                                                                                \
    return Base::GetDocumentExtraction(ADescripteur);                                                              \
  }                                                                                                                \
                                                                                                                   \
private:
