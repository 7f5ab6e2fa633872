<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Ctec</name>
    <message>
        <source>Alarma</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>NamedResources</name>
    <message>
        <source>Inicio del sistema</source>
        <translation>Démarrage du système</translation>
    </message>
    <message>
        <source>Se ha generado un Reset de soft</source>
        <translation>Un réarmement logiciel a été généré</translation>
    </message>
    <message>
        <source>Error 0x01</source>
        <translation>Erreur 0x01</translation>
    </message>
    <message>
        <source>Error 0x02</source>
        <translation>Erreur 0x02</translation>
    </message>
    <message>
        <source>Fallo de hard</source>
        <translation>Défaut matériel</translation>
    </message>
    <message>
        <source>Grabando los parámetros en la Flash</source>
        <translation>Écriture des paramètres en Flash</translation>
    </message>
    <message>
        <source>Leyendo los parámetros de la Flash</source>
        <translation>Lecture des paramètres de la Flash</translation>
    </message>
    <message>
        <source>Test periódico</source>
        <translation>Test périodique</translation>
    </message>
    <message>
        <source>Se añade envio a la CRA: </source>
        <translation>Envoi au télésurveilleur ajouté : </translation>
    </message>
    <message>
        <source>Se añade envio al servidor:</source>
        <translation>Envoi au serveur ajouté :</translation>
    </message>
    <message>
        <source>Se añade envio de e-mail: </source>
        <translation>Envoi d'e-mail ajouté : </translation>
    </message>
    <message>
        <source>Se añade envio de SMS: </source>
        <translation>Envoi de SMS ajouté : </translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del servidor</source>
        <translation>Erreur de mise à jour de l'heure du serveur</translation>
    </message>
    <message>
        <source>Tiempo del servidor actualizado</source>
        <translation>Heure du serveur mise à jour</translation>
    </message>
    <message>
        <source>Comando enviado</source>
        <translation>Commande envoyée</translation>
    </message>
    <message>
        <source>COM no inicializado</source>
        <translation>COM non initialisé</translation>
    </message>
    <message>
        <source>COM inicializado</source>
        <translation>COM initialisé</translation>
    </message>
    <message>
        <source>Envia Hexa por COM: </source>
        <translation>Envoi Hexa par COM : </translation>
    </message>
    <message>
        <source>Envia String por COM: </source>
        <translation>Envoi String par COM : </translation>
    </message>
    <message>
        <source>Módulo GPRS no inicializado</source>
        <translation>Module GPRS non initialisé</translation>
    </message>
    <message>
        <source>Módulo GPRS inicializado</source>
        <translation>Module GPRS initialisé</translation>
    </message>
    <message>
        <source>Se enciende el módulo GPRS</source>
        <translation>Mise sous tension du module GPRS</translation>
    </message>
    <message>
        <source>Se apaga el módulo GPRS</source>
        <translation>Mise hors tension du module GPRS</translation>
    </message>
    <message>
        <source>Envío por GPRS: </source>
        <translation>Envoi par GPRS : </translation>
    </message>
    <message>
        <source>SRING recibido</source>
        <translation>SRING reçu</translation>
    </message>
    <message>
        <source>Recibido por GPRS: </source>
        <translation>Reçu par GPRS : </translation>
    </message>
    <message>
        <source>GPRS: No se puede resolver el DNS</source>
        <translation>GPRS : Impossible de résoudre le DNS</translation>
    </message>
    <message>
        <source>GPRS: Socket abierto demasiado tiempo</source>
        <translation>GPRS : Socket ouvert trop longtemps</translation>
    </message>
    <message>
        <source>GPRS: Error de socket</source>
        <translation>GPRS : Erreur de socket</translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del GPRS</source>
        <translation>Erreur de mise à jour de l'heure GPRS</translation>
    </message>
    <message>
        <source>Tiempo del GPRS actualizado</source>
        <translation>Heure GPRS mise à jour</translation>
    </message>
    <message>
        <source>Módulo GPRS detectado</source>
        <translation>Module GPRS détecté</translation>
    </message>
    <message>
        <source>Falta el PIN</source>
        <translation>PIN manquant</translation>
    </message>
    <message>
        <source>Buscando la SIM</source>
        <translation>Recherche de la SIM</translation>
    </message>
    <message>
        <source>SIM y PIN correctos</source>
        <translation>SIM et PIN corrects</translation>
    </message>
    <message>
        <source>Módulo GPRS preparado</source>
        <translation>Module GPRS prêt</translation>
    </message>
    <message>
        <source>Conexión GPRS creada</source>
        <translation>Connexion GPRS établie</translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA (borrado): </source>
        <translation>GPRS : Envoi au télésurveilleur (effacé) : </translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA: </source>
        <translation>GPRS : Envoi au télésurveilleur : </translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado: </source>
        <translation>GPRS : E-mail envoyé : </translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado (borrado):</source>
        <translation>GPRS : E-mail envoyé (effacé) :</translation>
    </message>
    <message>
        <source>GPRS: SMS enviado: </source>
        <translation>GPRS : SMS envoyé : </translation>
    </message>
    <message>
        <source>GPRS: SMS enviado (borrado):</source>
        <translation>GPRS : SMS envoyé (effacé) :</translation>
    </message>
    <message>
        <source>GPRS: SMS recibido</source>
        <translation>GPRS : SMS reçu</translation>
    </message>
    <message>
        <source>GPRS: Entrada en bidireccional con la Central</source>
        <translation>GPRS : Entrée en bidirectionnel avec la centrale</translation>
    </message>
    <message>
        <source>GPRS: Salida de bidireccional con la Central</source>
        <translation>GPRS : Sortie du bidirectionnel avec la centrale</translation>
    </message>
    <message>
        <source>Ethernet desactivado</source>
        <translation>Ethernet désactivé</translation>
    </message>
    <message>
        <source>Ethernet activado</source>
        <translation>Ethernet activé</translation>
    </message>
    <message>
        <source>ADSL: LinkDown</source>
        <translation>ADSL : LinkDown</translation>
    </message>
    <message>
        <source>ADSL: LinkUp</source>
        <translation>ADSL : LinkUp</translation>
    </message>
    <message>
        <source>ADSL: 10 MBit/Full</source>
        <translation>ADSL : 10 MBit/Full</translation>
    </message>
    <message>
        <source>ADSL: Error de negociación</source>
        <translation>ADSL : Erreur de négociation</translation>
    </message>
    <message>
        <source>ADSL: DhcpAddress</source>
        <translation>ADSL : DhcpAddress</translation>
    </message>
    <message>
        <source>ADSL: Respuesta recibida de la CRA: </source>
        <translation>ADSL : Réponse reçue du télésurveilleur : </translation>
    </message>
    <message>
        <source>ADSL: Socket abierto a la CRA</source>
        <translation>ADSL : Socket ouvert vers le télésurveilleur</translation>
    </message>
    <message>
        <source>ADSL: Socket cerrado a la CRA</source>
        <translation>ADSL : Socket fermé vers le télésurveilleur</translation>
    </message>
    <message>
        <source>ADSL: Resolviendo DNS...</source>
        <translation>ADSL : Résolution DNS...</translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA (borrado): </source>
        <translation>ADSL : Envoi au télésurveilleur (effacé) : </translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA: </source>
        <translation>ADSL : Envoi au télésurveilleur : </translation>
    </message>
    <message>
        <source>ADSL: Inicio de la conexión con el servidor</source>
        <translation>ADSL : Début de la connexion au serveur</translation>
    </message>
    <message>
        <source>ADSL: Conectado a la red</source>
        <translation>ADSL : Connecté au réseau</translation>
    </message>
    <message>
        <source>ADSL: Conectado al servidor</source>
        <translation>ADSL : Connecté au serveur</translation>
    </message>
    <message>
        <source>ADSL: Suscrito al servidor</source>
        <translation>ADSL : Abonné au serveur</translation>
    </message>
    <message>
        <source>ADSL: Error de conexión con el servidor</source>
        <translation>ADSL : Erreur de connexion au serveur</translation>
    </message>
    <message>
        <source>ADSL: Error de conexión a la red</source>
        <translation>ADSL : Erreur de connexion au réseau</translation>
    </message>
    <message>
        <source>ADSL: Error de respuesta del servidor</source>
        <translation>ADSL : Erreur de réponse du serveur</translation>
    </message>
    <message>
        <source>ADSL: Envío al servidor</source>
        <translation>ADSL : Envoi au serveur</translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail (borrado): </source>
        <translation>ADSL : Envoi d'e-mail (effacé) : </translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail: </source>
        <translation>ADSL : Envoi d'e-mail : </translation>
    </message>
    <message>
        <source>ADSL: Entrada en bidireccional con la Central</source>
        <translation>ADSL : Entrée en bidirectionnel avec la centrale</translation>
    </message>
    <message>
        <source>ADSL: Salida de bidireccional con la Central</source>
        <translation>ADSL : Sortie du bidirectionnel avec la centrale</translation>
    </message>
    <message>
        <source>E/S no inicializadas</source>
        <translation>E/S non initialisées</translation>
    </message>
    <message>
        <source>E/S inicializadas</source>
        <translation>E/S initialisées</translation>
    </message>
    <message>
        <source>Entrada disparada: </source>
        <translation>Entrée déclenchée : </translation>
    </message>
    <message>
        <source>Entrada restaurada: </source>
        <translation>Entrée rétablie : </translation>
    </message>
    <message>
        <source>Salida disparada: </source>
        <translation>Sortie déclenchée : </translation>
    </message>
    <message>
        <source>Salida restaurada: </source>
        <translation>Sortie rétablie : </translation>
    </message>
    <message>
        <source>No se permite modificar la salida: </source>
        <translation>Modification de la sortie non autorisée : </translation>
    </message>
    <message>
        <source>Pérdida de </source>
        <translation>Perte de </translation>
    </message>
    <message>
        <source>Recuperado </source>
        <translation>Rétabli </translation>
    </message>
    <message>
        <source>Tamper disparado</source>
        <translation>Autoprotection déclenchée</translation>
    </message>
    <message>
        <source>Alimentación recuperada</source>
        <translation>Alimentation rétablie</translation>
    </message>
    <message>
        <source>Alimentación baja</source>
        <translation>Alimentation faible</translation>
    </message>
    <message>
        <source>Tamper restaurado</source>
        <translation>Autoprotection rétablie</translation>
    </message>
    <message>
        <source>Se ha perdido la comuniación con la Central</source>
        <translation>Communication avec la centrale perdue</translation>
    </message>
    <message>
        <source>ERROR de Checksum</source>
        <translation>ERREUR de checksum</translation>
    </message>
    <message>
        <source>La Central responde</source>
        <translation>La centrale répond</translation>
    </message>
    <message>
        <source>Datos recibidos: </source>
        <translation>Données reçues : </translation>
    </message>
    <message>
        <source>Envia comando a la Central: </source>
        <translation>Envoi de commande à la centrale : </translation>
    </message>
    <message>
        <source>Comando de Telecontrol: </source>
        <translation>Commande de télécommande : </translation>
    </message>
    <message>
        <source>Pérdida de comunicación con la Central</source>
        <translation>Perte de communication avec la centrale</translation>
    </message>
    <message>
        <source>Recuperación de comunicación con la Central</source>
        <translation>Rétablissement de la communication avec la centrale</translation>
    </message>
    <message>
        <source>ERROR de cheksum</source>
        <translation>ERREUR de checksum</translation>
    </message>
    <message>
        <source>Recibido de la Central: </source>
        <translation>Reçu de la centrale : </translation>
    </message>
    <message>
        <source>Bireccional recibido de la Central: </source>
        <translation>Bidirectionnel reçu de la centrale : </translation>
    </message>
    <message>
        <source>paso a Pruebas z.</source>
        <translation>passage en essai z.</translation>
    </message>
    <message>
        <source>fin de pruebas z.</source>
        <translation>fin d'essai z.</translation>
    </message>
    <message>
        <source>paso a Alarma z.</source>
        <translation>passage en alarme z.</translation>
    </message>
    <message>
        <source>fin de alarma z.</source>
        <translation>fin d'alarme z.</translation>
    </message>
    <message>
        <source>paso a Averia z.</source>
        <translation>passage en dérangement z.</translation>
    </message>
    <message>
        <source>fin de averia z.</source>
        <translation>fin de dérangement z.</translation>
    </message>
    <message>
        <source>paso a Desconexion z.</source>
        <translation>passage hors service z.</translation>
    </message>
    <message>
        <source>fin de desconexion z.</source>
        <translation>fin de mise hors service z.</translation>
    </message>
    <message>
        <source>Fallo de comunicación entre interface y Central</source>
        <translation>Défaut de communication entre interface et centrale</translation>
    </message>
    <message>
        <source>Recuperación de comunicación entre interface y Central</source>
        <translation>Rétablissement de la communication entre interface et centrale</translation>
    </message>
    <message>
        <source>Envía comando de usuario a la Central</source>
        <translation>Envoi de commande utilisateur à la centrale</translation>
    </message>
    <message>
        <source>Recibido de Central:</source>
        <translation>Reçu de la centrale :</translation>
    </message>
    <message>
        <source>Sin comunicación con la Central</source>
        <translation>Pas de communication avec la centrale</translation>
    </message>
    <message>
        <source>Respuesta Central</source>
        <translation>Réponse centrale</translation>
    </message>
    <message>
        <source>Checksum ERROR</source>
        <translation>ERREUR checksum</translation>
    </message>
    <message>
        <source>Paso a Alarma Detector z.</source>
        <translation>Passage en alarme détecteur z.</translation>
    </message>
    <message>
        <source>Fin de alarma Detector z.</source>
        <translation>Fin d'alarme détecteur z.</translation>
    </message>
    <message>
        <source>Paso a Alarma Pulsador z.</source>
        <translation>Passage en alarme déclencheur z.</translation>
    </message>
    <message>
        <source>Fin de alarma Pulsador z.</source>
        <translation>Fin d'alarme déclencheur z.</translation>
    </message>
    <message>
        <source>Paso a Averia z.</source>
        <translation>Passage en dérangement z.</translation>
    </message>
    <message>
        <source>Fin de averia z.</source>
        <translation>Fin de dérangement z.</translation>
    </message>
    <message>
        <source>Paso a Desconexion z.</source>
        <translation>Passage hors service z.</translation>
    </message>
    <message>
        <source>Fin de desconexion z.</source>
        <translation>Fin de mise hors service z.</translation>
    </message>
    <message>
        <source>Paso a Pruebas z.</source>
        <translation>Passage en essai z.</translation>
    </message>
    <message>
        <source>Fin de pruebas z.</source>
        <translation>Fin d'essai z.</translation>
    </message>
    <message>
        <source>Paso a Alarma en Pruebas z.</source>
        <translation>Passage en alarme en essai z.</translation>
    </message>
    <message>
        <source>Fin de alarma en Pruebas z.</source>
        <translation>Fin d'alarme en essai z.</translation>
    </message>
    <message>
        <source>Fallo 220V</source>
        <translation>Défaut 220V</translation>
    </message>
    <message>
        <source>Recuperado 220V</source>
        <translation>220V rétabli</translation>
    </message>
    <message>
        <source>Fallo Bateria</source>
        <translation>Défaut batterie</translation>
    </message>
    <message>
        <source>Recuperado Bateria</source>
        <translation>Batterie rétablie</translation>
    </message>
    <message>
        <source>Alarma sensor</source>
        <translation>Alarme capteur</translation>
    </message>
    <message>
        <source>Alarma técnica</source>
        <translation>Alarme technique</translation>
    </message>
    <message>
        <source>Alarma detector Esclavo</source>
        <translation>Alarme détecteur esclave</translation>
    </message>
    <message>
        <source>Alarma temperatura</source>
        <translation>Alarme température</translation>
    </message>
    <message>
        <source>Alarma humo</source>
        <translation>Alarme fumée</translation>
    </message>
    <message>
        <source>Alarma pulsador Esclavo</source>
        <translation>Alarme déclencheur esclave</translation>
    </message>
    <message>
        <source>Alarma pulsador (Call Point)</source>
        <translation>Alarme déclencheur (Call Point)</translation>
    </message>
    <message>
        <source>Alarma pulsador Exterior</source>
        <translation>Alarme déclencheur extérieur</translation>
    </message>
    <message>
        <source>Alarma prueba incendio</source>
        <translation>Alarme essai incendie</translation>
    </message>
    <message>
        <source>Alarma prueba no configurado</source>
        <translation>Alarme essai non configuré</translation>
    </message>
    <message>
        <source>Avería comunicación repetidora</source>
        <translation>Dérangement comm. répétiteur</translation>
    </message>
    <message>
        <source>Avería comunicación central</source>
        <translation>Dérangement comm. centrale</translation>
    </message>
    <message>
        <source>Avería comunicación controladora</source>
        <translation>Dérangement comm. contrôleur</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo 'Remote'</source>
        <translation>Dérangement comm. module 'Remote'</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo CID</source>
        <translation>Dérangement comm. module CID</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo Red2</source>
        <translation>Dérangement comm. module Red2</translation>
    </message>
    <message>
        <source>Avería cargador baterías</source>
        <translation>Dérangement chargeur batteries</translation>
    </message>
    <message>
        <source>Avería batería averiada</source>
        <translation>Dérangement batterie défectueuse</translation>
    </message>
    <message>
        <source>Avería sin batería</source>
        <translation>Dérangement sans batterie</translation>
    </message>
    <message>
        <source>Avería batería descargada</source>
        <translation>Dérangement batterie déchargée</translation>
    </message>
    <message>
        <source>Avería batería sobrecargada</source>
        <translation>Dérangement batterie surchargée</translation>
    </message>
    <message>
        <source>Avería baja tensión</source>
        <translation>Dérangement basse tension</translation>
    </message>
    <message>
        <source>Avería sobretensión</source>
        <translation>Dérangement surtension</translation>
    </message>
    <message>
        <source>Avería no alimentación</source>
        <translation>Dérangement pas d'alimentation</translation>
    </message>
    <message>
        <source>Avería salida 30v</source>
        <translation>Dérangement sortie 30v</translation>
    </message>
    <message>
        <source>Avería bucle cortocircuito</source>
        <translation>Dérangement boucle court-circuit</translation>
    </message>
    <message>
        <source>Avería sensor</source>
        <translation>Dérangement capteur</translation>
    </message>
    <message>
        <source>Avería suciedad</source>
        <translation>Dérangement encrassement</translation>
    </message>
    <message>
        <source>Avería bucle abierto</source>
        <translation>Dérangement boucle ouverte</translation>
    </message>
    <message>
        <source>Avería consumo bucle</source>
        <translation>Dérangement consommation boucle</translation>
    </message>
    <message>
        <source>Avería punto no contesta</source>
        <translation>Dérangement point ne répond pas</translation>
    </message>
    <message>
        <source>Avería KMAY cortocircuito</source>
        <translation>Dérangement KMAY court-circuit</translation>
    </message>
    <message>
        <source>Avería KMAY circuito abierto</source>
        <translation>Dérangement KMAY circuit ouvert</translation>
    </message>
    <message>
        <source>Avería MSTAY cortocircuito</source>
        <translation>Dérangement MSTAY court-circuit</translation>
    </message>
    <message>
        <source>Avería MSTAY circuito abierto</source>
        <translation>Dérangement MSTAY circuit ouvert</translation>
    </message>
    <message>
        <source>Avería técnica</source>
        <translation>Dérangement technique</translation>
    </message>
    <message>
        <source>Avería Relé linea abierta</source>
        <translation>Dérangement relais ligne ouverte</translation>
    </message>
    <message>
        <source>Avería Relé cortocircuito</source>
        <translation>Dérangement relais court-circuit</translation>
    </message>
    <message>
        <source>Avería Relé no activo</source>
        <translation>Dérangement relais non actif</translation>
    </message>
    <message>
        <source>Avería Relé 24V</source>
        <translation>Dérangement relais 24V</translation>
    </message>
    <message>
        <source> Punto Anulado</source>
        <translation> Point hors service</translation>
    </message>
    <message>
        <source> Zona anulada</source>
        <translation> Zone hors service</translation>
    </message>
    <message>
        <source>AVERIA EN LAZO</source>
        <translation>DÉRANGEMENT BOUCLE</translation>
    </message>
    <message>
        <source>AVERIA EN SIRENAS</source>
        <translation>DÉRANGEMENT SIRÈNES</translation>
    </message>
    <message>
        <source>AVERIA DE ALIMENTACION</source>
        <translation>DÉRANGEMENT ALIMENTATION</translation>
    </message>
    <message>
        <source>AVERIA DERIV. A TIERRA</source>
        <translation>DÉRANGEMENT DÉFAUT TERRE</translation>
    </message>
    <message>
        <source>AVERIA FUERA DE SERVICIO</source>
        <translation>DÉRANGEMENT HORS SERVICE</translation>
    </message>
    <message>
        <source>AVERIA DE SISTEMA</source>
        <translation>DÉRANGEMENT SYSTÈME</translation>
    </message>
    <message>
        <source>AVERIA EN RS-485/232</source>
        <translation>DÉRANGEMENT RS-485/232</translation>
    </message>
    <message>
        <source>ELEMENTO NO RESPONDE</source>
        <translation>ÉLÉMENT NE RÉPOND PAS</translation>
    </message>
    <message>
        <source>RESPUESTA DOBLE</source>
        <translation>RÉPONSE DOUBLE</translation>
    </message>
    <message>
        <source>TIPO CAMBIADO</source>
        <translation>TYPE MODIFIÉ</translation>
    </message>
    <message>
        <source>CORTE EN ...</source>
        <translation>COUPURE EN ...</translation>
    </message>
    <message>
        <source>CRUCE EN ...</source>
        <translation>CROISEMENT EN ...</translation>
    </message>
    <message>
        <source>ELEMENTO SUCIO</source>
        <translation>ÉLÉMENT ENCRASSÉ</translation>
    </message>
    <message>
        <source>ACTIVACIÓN MANUAL DE EVACUACIÓN</source>
        <translation>ACTIVATION MANUELLE ÉVACUATION</translation>
    </message>
    <message>
        <source>DISPARO DE SIRENAS MANUAL</source>
        <translation>DÉCLENCHEMENT MANUEL SIRÈNES</translation>
    </message>
    <message>
        <source>DESCONEXION DE ZONA</source>
        <translation>MISE HORS SERVICE ZONE</translation>
    </message>
    <message>
        <source>DESCONEXION DE RELES</source>
        <translation>MISE HORS SERVICE RELAIS</translation>
    </message>
    <message>
        <source>DESCONEXION DE SIRENAS</source>
        <translation>MISE HORS SERVICE SIRÈNES</translation>
    </message>
    <message>
        <source>DESCONEXION DE ELEMENTO</source>
        <translation>MISE HORS SERVICE ÉLÉMENT</translation>
    </message>
    <message>
        <source>    Enterado    </source>
        <translation>    Acquitté    </translation>
    </message>
    <message>
        <source>FALLO DE 24V EN MÓDULO</source>
        <translation>DÉFAUT 24V DANS MODULE</translation>
    </message>
    <message>
        <source>SEÑAL TÉCNICA</source>
        <translation>SIGNAL TECHNIQUE</translation>
    </message>
    <message>
        <source>BATERIA PRIMARIA (RADIO)</source>
        <translation>BATTERIE PRINCIPALE (RADIO)</translation>
    </message>
    <message>
        <source>BATERIA SECUNDARIA (RADIO)</source>
        <translation>BATTERIE SECONDAIRE (RADIO)</translation>
    </message>
    <message>
        <source>TAMPER ABIERTO (RADIO)</source>
        <translation>AUTOPROTECTION OUVERTE (RADIO)</translation>
    </message>
    <message>
        <source>ERROR FATAL (RADIO)</source>
        <translation>ERREUR FATALE (RADIO)</translation>
    </message>
    <message>
        <source>ERROR DE RADIOFRECUENCIA</source>
        <translation>ERREUR DE RADIOFRÉQUENCE</translation>
    </message>
</context>
<context>
    <name>TaulaTipusEquip</name>
    <message>
        <source>Equipo no configurado</source>
        <translation>Équipement non configuré</translation>
    </message>
    <message>
        <source>Sensor Térmico</source>
        <translation>Détecteur thermique</translation>
    </message>
    <message>
        <source>Sensor Iónico</source>
        <translation>Détecteur ionique</translation>
    </message>
    <message>
        <source>Sensor Óptico (Fotoeléctrico)</source>
        <translation>Détecteur optique (photoélectrique)</translation>
    </message>
    <message>
        <source>Pulsador Manual de alarma (MCP)</source>
        <translation>Déclencheur manuel (DM)</translation>
    </message>
    <message>
        <source>Módulo de Control salida</source>
        <translation>Module de commande de sortie</translation>
    </message>
    <message>
        <source>Módulo de Entrada</source>
        <translation>Module d'entrée</translation>
    </message>
    <message>
        <source>Módulo de Sistemas de Sprinkler</source>
        <translation>Module de système sprinkler</translation>
    </message>
    <message>
        <source>Sensor VIEW</source>
        <translation>Détecteur VIEW</translation>
    </message>
    <message>
        <source>Módulo CDI de Zonas Convencionales</source>
        <translation>Module CDI de zones conventionnelles</translation>
    </message>
    <message>
        <source>Salida de Sirena</source>
        <translation>Sortie sirène</translation>
    </message>
    <message>
        <source>Módulo AUXILIAR (señal técnica)</source>
        <translation>Module AUXILIAIRE (signal technique)</translation>
    </message>
    <message>
        <source>Módulo Monitor de Zonas Convencionales (ZMX o M512)</source>
        <translation>Module de surveillance de zones conventionnelles (ZMX ou M512)</translation>
    </message>
    <message>
        <source>Sensor Multicriterio</source>
        <translation>Détecteur multicritère</translation>
    </message>
</context>
<context>
    <name>korvel</name>
    <message>
        <source>Accesos<byte value="xd" />
Funcionamiento del botón </source>
        <translation>Accès<byte value="xd" />
Fonctionnement du bouton </translation>
    </message>
    <message>
        <source>Salida que se activa, condición de entrada, tiempo de la entrada y tiempo de desactivación de la salida<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Sortie activée, condition d'entrée, temps de l'entrée et temps de désactivation de la sortie<byte value="xd" />
Paramètre : à partir de </translation>
    </message>
    <message>
        <source>Accesos<byte value="xd" />
Nombre descriptivo del botón </source>
        <translation>Accès<byte value="xd" />
Nom descriptif du bouton </translation>
    </message>
    <message>
        <source>Parámetro : </source>
        <translation>Paramètre : </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está abriéndose, botón </source>
        <translation> Accès<byte value="xd" />
Temps d'ouverture, bouton </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está abierto, botón </source>
        <translation> Accès<byte value="xd" />
Temps ouvert, bouton </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está cerrándose, botón </source>
        <translation> Accès<byte value="xd" />
Temps de fermeture, bouton </translation>
    </message>
    <message>
        <source>Central: </source>
        <translation>Centrale: </translation>
    </message>
    <message>
        <source>Lazo: </source>
        <translation>Boucle: </translation>
    </message>
    <message>
        <source>Dir: </source>
        <translation>Adr: </translation>
    </message>
    <message>
        <source>ZONA</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>Alarma</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source> Alarma pulsador</source>
        <translation> Alarme déclencheur</translation>
    </message>
    <message>
        <source>Alarma sistema</source>
        <translation>Alarme système</translation>
    </message>
    <message>
        <source>Evacuación manual</source>
        <translation>Évacuation manuelle</translation>
    </message>
    <message>
        <source>Avería</source>
        <translation>Dérangement</translation>
    </message>
    <message>
        <source>EVENTO</source>
        <translation>ÉVÉNEMENT</translation>
    </message>
</context>
<context>
    <name>korvel::tables</name>
    <message>
        <source>Código CID</source>
        <translation>Code CID</translation>
    </message>
    <message>
        <source>Tipo evento</source>
        <translation>Type évén.</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
</context>
</TS>
