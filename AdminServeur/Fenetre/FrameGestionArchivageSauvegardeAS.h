#pragma once
// The backups and archives page of a managed server ("Sauvegardes et archives"): the backup and
// archive settings frame over the server's adapter, which the server's refresh passes re-read
// only while such a page exists, and the list of the server's backups and archives.
//
//   LConstructeur->DefinirCreateur(psaSauvegardeEtArchivage, CreerInstanciateurSauvegardeEtArchivage);
//   ...
//   auto* LPage = Creer<TFrameGestionArchivageSauvegardeAS>(LFenetre, LServeur, LFichiersAnnexes);
//
// The list asks for the server's file services when it opens ("Service non recensé" when it
// does not offer them). Main thread only.

#include <cstdint>

#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Bases/AffichageRestaurationBase.h"
#include "AdminServeur/Bases/FicheCPArchivageEtSauvegarde.h"
#include "AdminServeur/Bases/FicheRestaurationBase.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Parametres/InformationApplication.h"

class TGestionServeurAdministre;
class TGestionServeurAdministreServeurHalvec;
struct TypeInstanciateurPageServeurAdministre;

// The row's option word: bit n for the annex-file kind of ordinal n.
TypeFichiersAnnexesArchives FichiersAnnexesDOptions(int32_t AOptions);
// How the backups list shows for the console's product: the timetable product's, the Junvel
// edition's, or the family's.
TypeModeAffichageListeRestauration ModeListeSauvegardesDuProduit(TypeProduitVarneth AProduit);

class TFrameGestionArchivageSauvegardeAS : public TFicheCPArchivageEtSauvegarde, public IActualisable
{
  VN_CLASSE(TFrameGestionArchivageSauvegardeAS, TFicheCPArchivageEtSauvegarde, IActualisable)
public:
  // The server's settings adapter is in its priority refresh list, and the page in the normal
  // one, while the page lives.
  TFrameGestionArchivageSauvegardeAS(TComponent* AOwner, TGestionServeurAdministre* AServeur, TypeFichiersAnnexesArchives AFichiersAnnexes);
  void BeforeDestruction() override;

  // Both interfaces: a redraw from the adapter.
  void Actualiser() override { TFicheCPArchivageEtSauvegarde::Actualiser(); }

  // The backups and archives list of the server; the file services' absence reaches the caller.
  void BtnRestaurerBaseClick(TObject* ASender);

  TGestionServeurAdministre* Serveur() const { return FServeur; }

protected:
  void ConstruireFrame() override;
  // The list shown modally; tests look at what it gets instead.
  virtual void MontrerListeSauvegardes(const IPtr<IGestionExploitationArchive>& AExploitation,
                                       const IPtr<IServiceInfosFichiersServeur>& AFichiers,
                                       const IPtr<IServiceRechercheSauvegardeArchivage>& ARecherche,
                                       const IPtr<IASUtilFichier>& AFichierBase, TypeOptionsRestauration AOptions,
                                       TypeModeAffichageListeRestauration AMode);

private:
  TGestionServeurAdministre* FServeur;  // weak: the entity outlives its pages
  TypeFichiersAnnexesArchives FFichiersAnnexes;
  TGestionASArchivageEtSauvegarde* FAdaptateur = nullptr;  // weak: owned by the entity
  bool FInscrit = false;
};

class TInstanciateurFrameGestionArchivageEtSauvegarde : public TInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurFrameGestionArchivageEtSauvegarde, TInstanciateurFrameAS)
public:
  TInstanciateurFrameGestionArchivageEtSauvegarde(TEntiteAdministrable* AEntite, TypeFichiersAnnexesArchives AFichiersAnnexes)
      : TInstanciateurFrameAS(AEntite), FFichiersAnnexes(AFichiersAnnexes)
  {}
  // A new TFrameGestionArchivageSauvegardeAS for the entity as a managed server; the caller owns it.
  TControl* CreerFrame(TComponent* AOwner) override;
  const TypeFichiersAnnexesArchives& FichiersAnnexes() const { return FFichiersAnnexes; }

private:
  TypeFichiersAnnexesArchives FFichiersAnnexes;
};

// The maker the page engine gets for psaSauvegardeEtArchivage: the row's Options are the
// annex-file kinds.
IPtr<IInstanciateurFrameAS> CreerInstanciateurSauvegardeEtArchivage(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                    const TypeInstanciateurPageServeurAdministre& AArguments);
