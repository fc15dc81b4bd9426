#pragma once
// The dynamic options of a managed server: option sets that the server describes in XML, that
// the console edits with its option editor and sends back. The server's XML has one child of
// the root per set, named by its attribute "nom"; the console writes the root "root" and one
// "optionsdyn" child per set.
//
//   std::unique_ptr<TGestionOptionsDynamiques, TDestructeurObjet> LOptions(LServeur->CreerGestionOptionsDynamiques());
//   LOptions->ChargerOptionsServeur();   // raises when the server's options cannot be read
//
// When the server's options cannot be read, nothing is edited: the editor would show defaults,
// and confirming them would overwrite every option of the server.
//
// The server's flux is outside input: it is parsed without document type, entity or network
// access, and refused beyond TailleMaxFluxOptionsDynamiques.

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Options/EditeurOptionsDynamiques.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Objet.h"
#include "Plateforme/Xml/Xml.h"

VN_RESOURCESTRING(GestionOptionsDynamiques_RS_TitreEditeur, "Options dynamique du serveur");
VN_RESOURCESTRING(GestionOptionsDynamiques_RS_OptionsIllisibles_S, "Les options du serveur n'ont pas pu être lues : %s");
VN_RESOURCESTRING(GestionOptionsDynamiques_RS_OptionsAbsentes, "Le serveur n'a décrit aucune option.");
VN_RESOURCESTRING(GestionOptionsDynamiques_RS_FluxTropGrand_D, "Les options du serveur dépassent la taille admise (%d octets).");

inline constexpr size_t TailleMaxFluxOptionsDynamiques = size_t(16) << 20;

// The console's flux of the sets: the root "root", then one "optionsdyn" per wrapper, in order,
// named by its set and holding its current tree; each wrapper's record first takes that tree.
std::string ConstruireFluxOptionsDynamiques(const std::vector<TOptionsWrapper*>& AWrappers);
// Each element below the root goes to the first wrapper of its name (exact comparison); a name
// without wrapper is skipped. Raises, before any wrapper changed, when the text is not an XML
// document with a root; a value of the wrong kind raises the property exception.
void LireFluxOptionsDynamiques(const std::string& AFluxXML, const std::vector<TOptionsWrapper*>& AWrappers);

class TGestionServeurAdministre;


class TGestionOptionsDynamiques : public TObject
{
  VN_CLASSE(TGestionOptionsDynamiques, TObject)
public:
  // Takes the option sets; the editor is that of the extension registry when nil.
  TGestionOptionsDynamiques(TGestionServeurAdministre* AServeur, std::vector<TOptionsWrapper*> AOptions,
                            IPtr<IEditeurOptionsDynamiques> AEditeur = nullptr);
  ~TGestionOptionsDynamiques() override;

  // Reads the server's options, lets the user edit them and sends back what was confirmed.
  void ChargerOptionsServeur();

  const std::vector<TOptionsWrapper*>& GetOptions() const { return FOptionsWrapper; }
  // ConstruireFluxOptionsDynamiques and LireFluxOptionsDynamiques over the server's sets.
  std::string EcrireOptionsXML() const { return ConstruireFluxOptionsDynamiques(FOptionsWrapper); }
  void LireOptionsXML(const std::string& AFluxXML) { LireFluxOptionsDynamiques(AFluxXML, FOptionsWrapper); }

private:
  std::vector<TOptionsWrapper*> FOptionsWrapper;  // owned
  TGestionServeurAdministre* FGestionServeurAdministre;  // weak: the caller holds the server
  IPtr<IEditeurOptionsDynamiques> FEditeur;
};

// The developer commands of the main window's internal menu (GestionOptionsDynamiquesCommandes.cpp:
// they open windows, which the programs without windows never link).
VN_RESOURCESTRING(GestionOptionsDynamiques_RS_SansServeur, "Aucun serveur connecté n'est sélectionné.");
VN_RESOURCESTRING(GestionOptionsDynamiques_RS_SansOptions, "Ce serveur ne propose aucune option dynamique.");
// "Options debug AdminServeur": the console's own sets, changes applied at once; not modal.
void CommandeOptionsDebugAdminServeur();
// "Options debug Serveur": the edit of the server's sets, once the user unlocked the server; a
// server kind without sets says so.
void CommandeOptionsDebugServeur(TGestionServeurAdministre* AServeur);
// "Explorer Options debug Serveur": the folder where the server's override files would be.
std::string DossierOptionsDebugServeur(const TGestionServeurAdministre& AServeur);
void CommandeExplorerOptionsDebugServeur(const TGestionServeurAdministre& AServeur);
