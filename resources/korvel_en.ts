<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Ctec</name>
    <message>
        <source>Alarma</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>NamedResources</name>
    <message>
        <source>Inicio del sistema</source>
        <translation>System start</translation>
    </message>
    <message>
        <source>Se ha generado un Reset de soft</source>
        <translation>A software reset has been generated</translation>
    </message>
    <message>
        <source>Error 0x01</source>
        <translation>Error 0x01</translation>
    </message>
    <message>
        <source>Error 0x02</source>
        <translation>Error 0x02</translation>
    </message>
    <message>
        <source>Fallo de hard</source>
        <translation>Hardware fault</translation>
    </message>
    <message>
        <source>Grabando los parámetros en la Flash</source>
        <translation>Writing the parameters to Flash</translation>
    </message>
    <message>
        <source>Leyendo los parámetros de la Flash</source>
        <translation>Reading the parameters from Flash</translation>
    </message>
    <message>
        <source>Test periódico</source>
        <translation>Periodic test</translation>
    </message>
    <message>
        <source>Se añade envio a la CRA: </source>
        <translation>Send to the ARC queued: </translation>
    </message>
    <message>
        <source>Se añade envio al servidor:</source>
        <translation>Send to the server queued:</translation>
    </message>
    <message>
        <source>Se añade envio de e-mail: </source>
        <translation>E-mail send queued: </translation>
    </message>
    <message>
        <source>Se añade envio de SMS: </source>
        <translation>SMS send queued: </translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del servidor</source>
        <translation>Error updating the server time</translation>
    </message>
    <message>
        <source>Tiempo del servidor actualizado</source>
        <translation>Server time updated</translation>
    </message>
    <message>
        <source>Comando enviado</source>
        <translation>Command sent</translation>
    </message>
    <message>
        <source>COM no inicializado</source>
        <translation>COM not initialised</translation>
    </message>
    <message>
        <source>COM inicializado</source>
        <translation>COM initialised</translation>
    </message>
    <message>
        <source>Envia Hexa por COM: </source>
        <translation>Sends Hex over COM: </translation>
    </message>
    <message>
        <source>Envia String por COM: </source>
        <translation>Sends String over COM: </translation>
    </message>
    <message>
        <source>Módulo GPRS no inicializado</source>
        <translation>GPRS module not initialised</translation>
    </message>
    <message>
        <source>Módulo GPRS inicializado</source>
        <translation>GPRS module initialised</translation>
    </message>
    <message>
        <source>Se enciende el módulo GPRS</source>
        <translation>GPRS module switched on</translation>
    </message>
    <message>
        <source>Se apaga el módulo GPRS</source>
        <translation>GPRS module switched off</translation>
    </message>
    <message>
        <source>Envío por GPRS: </source>
        <translation>Sent by GPRS: </translation>
    </message>
    <message>
        <source>SRING recibido</source>
        <translation>SRING received</translation>
    </message>
    <message>
        <source>Recibido por GPRS: </source>
        <translation>Received by GPRS: </translation>
    </message>
    <message>
        <source>GPRS: No se puede resolver el DNS</source>
        <translation>GPRS: Cannot resolve the DNS</translation>
    </message>
    <message>
        <source>GPRS: Socket abierto demasiado tiempo</source>
        <translation>GPRS: Socket open too long</translation>
    </message>
    <message>
        <source>GPRS: Error de socket</source>
        <translation>GPRS: Socket error</translation>
    </message>
    <message>
        <source>Error al actualizar el tiempo del GPRS</source>
        <translation>Error updating the GPRS time</translation>
    </message>
    <message>
        <source>Tiempo del GPRS actualizado</source>
        <translation>GPRS time updated</translation>
    </message>
    <message>
        <source>Módulo GPRS detectado</source>
        <translation>GPRS module detected</translation>
    </message>
    <message>
        <source>Falta el PIN</source>
        <translation>PIN missing</translation>
    </message>
    <message>
        <source>Buscando la SIM</source>
        <translation>Looking for the SIM</translation>
    </message>
    <message>
        <source>SIM y PIN correctos</source>
        <translation>SIM and PIN correct</translation>
    </message>
    <message>
        <source>Módulo GPRS preparado</source>
        <translation>GPRS module ready</translation>
    </message>
    <message>
        <source>Conexión GPRS creada</source>
        <translation>GPRS connection created</translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA (borrado): </source>
        <translation>GPRS: Sent to the ARC (erased): </translation>
    </message>
    <message>
        <source>GPRS: Envío a la CRA: </source>
        <translation>GPRS: Sent to the ARC: </translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado: </source>
        <translation>GPRS: E-mail sent: </translation>
    </message>
    <message>
        <source>GPRS: E-mail enviado (borrado):</source>
        <translation>GPRS: E-mail sent (erased):</translation>
    </message>
    <message>
        <source>GPRS: SMS enviado: </source>
        <translation>GPRS: SMS sent: </translation>
    </message>
    <message>
        <source>GPRS: SMS enviado (borrado):</source>
        <translation>GPRS: SMS sent (erased):</translation>
    </message>
    <message>
        <source>GPRS: SMS recibido</source>
        <translation>GPRS: SMS received</translation>
    </message>
    <message>
        <source>GPRS: Entrada en bidireccional con la Central</source>
        <translation>GPRS: Bidirectional mode with the fire panel entered</translation>
    </message>
    <message>
        <source>GPRS: Salida de bidireccional con la Central</source>
        <translation>GPRS: Bidirectional mode with the fire panel left</translation>
    </message>
    <message>
        <source>Ethernet desactivado</source>
        <translation>Ethernet disabled</translation>
    </message>
    <message>
        <source>Ethernet activado</source>
        <translation>Ethernet enabled</translation>
    </message>
    <message>
        <source>ADSL: LinkDown</source>
        <translation>ADSL: LinkDown</translation>
    </message>
    <message>
        <source>ADSL: LinkUp</source>
        <translation>ADSL: LinkUp</translation>
    </message>
    <message>
        <source>ADSL: 10 MBit/Full</source>
        <translation>ADSL: 10 MBit/Full</translation>
    </message>
    <message>
        <source>ADSL: Error de negociación</source>
        <translation>ADSL: Negotiation error</translation>
    </message>
    <message>
        <source>ADSL: DhcpAddress</source>
        <translation>ADSL: DhcpAddress</translation>
    </message>
    <message>
        <source>ADSL: Respuesta recibida de la CRA: </source>
        <translation>ADSL: Reply received from the ARC: </translation>
    </message>
    <message>
        <source>ADSL: Socket abierto a la CRA</source>
        <translation>ADSL: Socket to the ARC open</translation>
    </message>
    <message>
        <source>ADSL: Socket cerrado a la CRA</source>
        <translation>ADSL: Socket to the ARC closed</translation>
    </message>
    <message>
        <source>ADSL: Resolviendo DNS...</source>
        <translation>ADSL: Resolving DNS...</translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA (borrado): </source>
        <translation>ADSL: Sent to the ARC (erased): </translation>
    </message>
    <message>
        <source>ADSL: Envío a la CRA: </source>
        <translation>ADSL: Sent to the ARC: </translation>
    </message>
    <message>
        <source>ADSL: Inicio de la conexión con el servidor</source>
        <translation>ADSL: Connection to the server started</translation>
    </message>
    <message>
        <source>ADSL: Conectado a la red</source>
        <translation>ADSL: Connected to the network</translation>
    </message>
    <message>
        <source>ADSL: Conectado al servidor</source>
        <translation>ADSL: Connected to the server</translation>
    </message>
    <message>
        <source>ADSL: Suscrito al servidor</source>
        <translation>ADSL: Subscribed to the server</translation>
    </message>
    <message>
        <source>ADSL: Error de conexión con el servidor</source>
        <translation>ADSL: Server connection error</translation>
    </message>
    <message>
        <source>ADSL: Error de conexión a la red</source>
        <translation>ADSL: Network connection error</translation>
    </message>
    <message>
        <source>ADSL: Error de respuesta del servidor</source>
        <translation>ADSL: Server reply error</translation>
    </message>
    <message>
        <source>ADSL: Envío al servidor</source>
        <translation>ADSL: Sent to the server</translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail (borrado): </source>
        <translation>ADSL: E-mail sent (erased): </translation>
    </message>
    <message>
        <source>ADSL: Envío de e-mail: </source>
        <translation>ADSL: E-mail sent: </translation>
    </message>
    <message>
        <source>ADSL: Entrada en bidireccional con la Central</source>
        <translation>ADSL: Bidirectional mode with the fire panel entered</translation>
    </message>
    <message>
        <source>ADSL: Salida de bidireccional con la Central</source>
        <translation>ADSL: Bidirectional mode with the fire panel left</translation>
    </message>
    <message>
        <source>E/S no inicializadas</source>
        <translation>I/O not initialised</translation>
    </message>
    <message>
        <source>E/S inicializadas</source>
        <translation>I/O initialised</translation>
    </message>
    <message>
        <source>Entrada disparada: </source>
        <translation>Input triggered: </translation>
    </message>
    <message>
        <source>Entrada restaurada: </source>
        <translation>Input restored: </translation>
    </message>
    <message>
        <source>Salida disparada: </source>
        <translation>Output triggered: </translation>
    </message>
    <message>
        <source>Salida restaurada: </source>
        <translation>Output restored: </translation>
    </message>
    <message>
        <source>No se permite modificar la salida: </source>
        <translation>Changing the output is not allowed: </translation>
    </message>
    <message>
        <source>Pérdida de </source>
        <translation>Loss of </translation>
    </message>
    <message>
        <source>Recuperado </source>
        <translation>Restored </translation>
    </message>
    <message>
        <source>Tamper disparado</source>
        <translation>Tamper triggered</translation>
    </message>
    <message>
        <source>Alimentación recuperada</source>
        <translation>Power supply restored</translation>
    </message>
    <message>
        <source>Alimentación baja</source>
        <translation>Power supply low</translation>
    </message>
    <message>
        <source>Tamper restaurado</source>
        <translation>Tamper restored</translation>
    </message>
    <message>
        <source>Se ha perdido la comuniación con la Central</source>
        <translation>Communication with the fire panel lost</translation>
    </message>
    <message>
        <source>ERROR de Checksum</source>
        <translation>Checksum ERROR</translation>
    </message>
    <message>
        <source>La Central responde</source>
        <translation>The fire panel answers</translation>
    </message>
    <message>
        <source>Datos recibidos: </source>
        <translation>Data received: </translation>
    </message>
    <message>
        <source>Envia comando a la Central: </source>
        <translation>Sends command to the fire panel: </translation>
    </message>
    <message>
        <source>Comando de Telecontrol: </source>
        <translation>Remote control command: </translation>
    </message>
    <message>
        <source>Pérdida de comunicación con la Central</source>
        <translation>Loss of communication with the fire panel</translation>
    </message>
    <message>
        <source>Recuperación de comunicación con la Central</source>
        <translation>Communication with the fire panel restored</translation>
    </message>
    <message>
        <source>ERROR de cheksum</source>
        <translation>Checksum ERROR</translation>
    </message>
    <message>
        <source>Recibido de la Central: </source>
        <translation>Received from the fire panel: </translation>
    </message>
    <message>
        <source>Bireccional recibido de la Central: </source>
        <translation>Bidirectional received from the fire panel: </translation>
    </message>
    <message>
        <source>paso a Pruebas z.</source>
        <translation>test started z.</translation>
    </message>
    <message>
        <source>fin de pruebas z.</source>
        <translation>end of test z.</translation>
    </message>
    <message>
        <source>paso a Alarma z.</source>
        <translation>alarm started z.</translation>
    </message>
    <message>
        <source>fin de alarma z.</source>
        <translation>end of alarm z.</translation>
    </message>
    <message>
        <source>paso a Averia z.</source>
        <translation>fault started z.</translation>
    </message>
    <message>
        <source>fin de averia z.</source>
        <translation>end of fault z.</translation>
    </message>
    <message>
        <source>paso a Desconexion z.</source>
        <translation>disablement started z.</translation>
    </message>
    <message>
        <source>fin de desconexion z.</source>
        <translation>end of disablement z.</translation>
    </message>
    <message>
        <source>Fallo de comunicación entre interface y Central</source>
        <translation>Communication failure between interface and fire panel</translation>
    </message>
    <message>
        <source>Recuperación de comunicación entre interface y Central</source>
        <translation>Communication restored between interface and fire panel</translation>
    </message>
    <message>
        <source>Envía comando de usuario a la Central</source>
        <translation>Sends user command to the fire panel</translation>
    </message>
    <message>
        <source>Recibido de Central:</source>
        <translation>Received from fire panel:</translation>
    </message>
    <message>
        <source>Sin comunicación con la Central</source>
        <translation>No communication with the fire panel</translation>
    </message>
    <message>
        <source>Respuesta Central</source>
        <translation>Fire panel reply</translation>
    </message>
    <message>
        <source>Checksum ERROR</source>
        <translation>Checksum ERROR</translation>
    </message>
    <message>
        <source>Paso a Alarma Detector z.</source>
        <translation>Detector alarm started z.</translation>
    </message>
    <message>
        <source>Fin de alarma Detector z.</source>
        <translation>End of detector alarm z.</translation>
    </message>
    <message>
        <source>Paso a Alarma Pulsador z.</source>
        <translation>Call point alarm started z.</translation>
    </message>
    <message>
        <source>Fin de alarma Pulsador z.</source>
        <translation>End of call point alarm z.</translation>
    </message>
    <message>
        <source>Paso a Averia z.</source>
        <translation>Fault started z.</translation>
    </message>
    <message>
        <source>Fin de averia z.</source>
        <translation>End of fault z.</translation>
    </message>
    <message>
        <source>Paso a Desconexion z.</source>
        <translation>Disablement started z.</translation>
    </message>
    <message>
        <source>Fin de desconexion z.</source>
        <translation>End of disablement z.</translation>
    </message>
    <message>
        <source>Paso a Pruebas z.</source>
        <translation>Test started z.</translation>
    </message>
    <message>
        <source>Fin de pruebas z.</source>
        <translation>End of test z.</translation>
    </message>
    <message>
        <source>Paso a Alarma en Pruebas z.</source>
        <translation>Alarm in test started z.</translation>
    </message>
    <message>
        <source>Fin de alarma en Pruebas z.</source>
        <translation>End of alarm in test z.</translation>
    </message>
    <message>
        <source>Fallo 220V</source>
        <translation>220V failure</translation>
    </message>
    <message>
        <source>Recuperado 220V</source>
        <translation>220V restored</translation>
    </message>
    <message>
        <source>Fallo Bateria</source>
        <translation>Battery failure</translation>
    </message>
    <message>
        <source>Recuperado Bateria</source>
        <translation>Battery restored</translation>
    </message>
    <message>
        <source>Alarma sensor</source>
        <translation>Sensor alarm</translation>
    </message>
    <message>
        <source>Alarma técnica</source>
        <translation>Technical alarm</translation>
    </message>
    <message>
        <source>Alarma detector Esclavo</source>
        <translation>Slave detector alarm</translation>
    </message>
    <message>
        <source>Alarma temperatura</source>
        <translation>Temperature alarm</translation>
    </message>
    <message>
        <source>Alarma humo</source>
        <translation>Smoke alarm</translation>
    </message>
    <message>
        <source>Alarma pulsador Esclavo</source>
        <translation>Slave call point alarm</translation>
    </message>
    <message>
        <source>Alarma pulsador (Call Point)</source>
        <translation>Call point alarm (Call Point)</translation>
    </message>
    <message>
        <source>Alarma pulsador Exterior</source>
        <translation>External call point alarm</translation>
    </message>
    <message>
        <source>Alarma prueba incendio</source>
        <translation>Fire test alarm</translation>
    </message>
    <message>
        <source>Alarma prueba no configurado</source>
        <translation>Test alarm not configured</translation>
    </message>
    <message>
        <source>Avería comunicación repetidora</source>
        <translation>Fault repeater communication</translation>
    </message>
    <message>
        <source>Avería comunicación central</source>
        <translation>Fault fire panel communication</translation>
    </message>
    <message>
        <source>Avería comunicación controladora</source>
        <translation>Fault controller communication</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo 'Remote'</source>
        <translation>Fault 'Remote' module comm.</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo CID</source>
        <translation>Fault CID module communication</translation>
    </message>
    <message>
        <source>Avería comunicación Módulo Red2</source>
        <translation>Fault Red2 module communication</translation>
    </message>
    <message>
        <source>Avería cargador baterías</source>
        <translation>Fault battery charger</translation>
    </message>
    <message>
        <source>Avería batería averiada</source>
        <translation>Fault battery faulty</translation>
    </message>
    <message>
        <source>Avería sin batería</source>
        <translation>Fault no battery</translation>
    </message>
    <message>
        <source>Avería batería descargada</source>
        <translation>Fault battery discharged</translation>
    </message>
    <message>
        <source>Avería batería sobrecargada</source>
        <translation>Fault battery overcharged</translation>
    </message>
    <message>
        <source>Avería baja tensión</source>
        <translation>Fault low voltage</translation>
    </message>
    <message>
        <source>Avería sobretensión</source>
        <translation>Fault overvoltage</translation>
    </message>
    <message>
        <source>Avería no alimentación</source>
        <translation>Fault no power supply</translation>
    </message>
    <message>
        <source>Avería salida 30v</source>
        <translation>Fault 30v output</translation>
    </message>
    <message>
        <source>Avería bucle cortocircuito</source>
        <translation>Fault loop short circuit</translation>
    </message>
    <message>
        <source>Avería sensor</source>
        <translation>Fault sensor</translation>
    </message>
    <message>
        <source>Avería suciedad</source>
        <translation>Fault dirt</translation>
    </message>
    <message>
        <source>Avería bucle abierto</source>
        <translation>Fault loop open</translation>
    </message>
    <message>
        <source>Avería consumo bucle</source>
        <translation>Fault loop consumption</translation>
    </message>
    <message>
        <source>Avería punto no contesta</source>
        <translation>Fault point not answering</translation>
    </message>
    <message>
        <source>Avería KMAY cortocircuito</source>
        <translation>Fault KMAY short circuit</translation>
    </message>
    <message>
        <source>Avería KMAY circuito abierto</source>
        <translation>Fault KMAY open circuit</translation>
    </message>
    <message>
        <source>Avería MSTAY cortocircuito</source>
        <translation>Fault MSTAY short circuit</translation>
    </message>
    <message>
        <source>Avería MSTAY circuito abierto</source>
        <translation>Fault MSTAY open circuit</translation>
    </message>
    <message>
        <source>Avería técnica</source>
        <translation>Technical fault</translation>
    </message>
    <message>
        <source>Avería Relé linea abierta</source>
        <translation>Fault relay open line</translation>
    </message>
    <message>
        <source>Avería Relé cortocircuito</source>
        <translation>Fault relay short circuit</translation>
    </message>
    <message>
        <source>Avería Relé no activo</source>
        <translation>Fault relay not active</translation>
    </message>
    <message>
        <source>Avería Relé 24V</source>
        <translation>Fault relay 24V</translation>
    </message>
    <message>
        <source> Punto Anulado</source>
        <translation> Point disabled</translation>
    </message>
    <message>
        <source> Zona anulada</source>
        <translation> Zone disabled</translation>
    </message>
    <message>
        <source>AVERIA EN LAZO</source>
        <translation>LOOP FAULT</translation>
    </message>
    <message>
        <source>AVERIA EN SIRENAS</source>
        <translation>SOUNDER FAULT</translation>
    </message>
    <message>
        <source>AVERIA DE ALIMENTACION</source>
        <translation>POWER SUPPLY FAULT</translation>
    </message>
    <message>
        <source>AVERIA DERIV. A TIERRA</source>
        <translation>EARTH FAULT</translation>
    </message>
    <message>
        <source>AVERIA FUERA DE SERVICIO</source>
        <translation>OUT OF SERVICE FAULT</translation>
    </message>
    <message>
        <source>AVERIA DE SISTEMA</source>
        <translation>SYSTEM FAULT</translation>
    </message>
    <message>
        <source>AVERIA EN RS-485/232</source>
        <translation>RS-485/232 FAULT</translation>
    </message>
    <message>
        <source>ELEMENTO NO RESPONDE</source>
        <translation>DEVICE NOT RESPONDING</translation>
    </message>
    <message>
        <source>RESPUESTA DOBLE</source>
        <translation>DOUBLE RESPONSE</translation>
    </message>
    <message>
        <source>TIPO CAMBIADO</source>
        <translation>TYPE CHANGED</translation>
    </message>
    <message>
        <source>CORTE EN ...</source>
        <translation>OPEN CIRCUIT IN ...</translation>
    </message>
    <message>
        <source>CRUCE EN ...</source>
        <translation>SHORT CIRCUIT IN ...</translation>
    </message>
    <message>
        <source>ELEMENTO SUCIO</source>
        <translation>DIRTY DEVICE</translation>
    </message>
    <message>
        <source>ACTIVACIÓN MANUAL DE EVACUACIÓN</source>
        <translation>MANUAL EVACUATION ACTIVATION</translation>
    </message>
    <message>
        <source>DISPARO DE SIRENAS MANUAL</source>
        <translation>MANUAL SOUNDER ACTIVATION</translation>
    </message>
    <message>
        <source>DESCONEXION DE ZONA</source>
        <translation>ZONE DISABLEMENT</translation>
    </message>
    <message>
        <source>DESCONEXION DE RELES</source>
        <translation>RELAY DISABLEMENT</translation>
    </message>
    <message>
        <source>DESCONEXION DE SIRENAS</source>
        <translation>SOUNDER DISABLEMENT</translation>
    </message>
    <message>
        <source>DESCONEXION DE ELEMENTO</source>
        <translation>DEVICE DISABLEMENT</translation>
    </message>
    <message>
        <source>    Enterado    </source>
        <translation>  Acknowledged  </translation>
    </message>
    <message>
        <source>FALLO DE 24V EN MÓDULO</source>
        <translation>24V FAILURE IN MODULE</translation>
    </message>
    <message>
        <source>SEÑAL TÉCNICA</source>
        <translation>TECHNICAL SIGNAL</translation>
    </message>
    <message>
        <source>BATERIA PRIMARIA (RADIO)</source>
        <translation>PRIMARY BATTERY (RADIO)</translation>
    </message>
    <message>
        <source>BATERIA SECUNDARIA (RADIO)</source>
        <translation>SECONDARY BATTERY (RADIO)</translation>
    </message>
    <message>
        <source>TAMPER ABIERTO (RADIO)</source>
        <translation>TAMPER OPEN (RADIO)</translation>
    </message>
    <message>
        <source>ERROR FATAL (RADIO)</source>
        <translation>FATAL ERROR (RADIO)</translation>
    </message>
    <message>
        <source>ERROR DE RADIOFRECUENCIA</source>
        <translation>RADIO FREQUENCY ERROR</translation>
    </message>
</context>
<context>
    <name>TaulaTipusEquip</name>
    <message>
        <source>Equipo no configurado</source>
        <translation>Device not configured</translation>
    </message>
    <message>
        <source>Sensor Térmico</source>
        <translation>Heat detector</translation>
    </message>
    <message>
        <source>Sensor Iónico</source>
        <translation>Ionisation detector</translation>
    </message>
    <message>
        <source>Sensor Óptico (Fotoeléctrico)</source>
        <translation>Optical detector (photoelectric)</translation>
    </message>
    <message>
        <source>Pulsador Manual de alarma (MCP)</source>
        <translation>Manual call point (MCP)</translation>
    </message>
    <message>
        <source>Módulo de Control salida</source>
        <translation>Output control module</translation>
    </message>
    <message>
        <source>Módulo de Entrada</source>
        <translation>Input module</translation>
    </message>
    <message>
        <source>Módulo de Sistemas de Sprinkler</source>
        <translation>Sprinkler system module</translation>
    </message>
    <message>
        <source>Sensor VIEW</source>
        <translation>VIEW detector</translation>
    </message>
    <message>
        <source>Módulo CDI de Zonas Convencionales</source>
        <translation>CDI conventional zone module</translation>
    </message>
    <message>
        <source>Salida de Sirena</source>
        <translation>Sounder output</translation>
    </message>
    <message>
        <source>Módulo AUXILIAR (señal técnica)</source>
        <translation>AUXILIARY module (technical signal)</translation>
    </message>
    <message>
        <source>Módulo Monitor de Zonas Convencionales (ZMX o M512)</source>
        <translation>Conventional zone monitor module (ZMX or M512)</translation>
    </message>
    <message>
        <source>Sensor Multicriterio</source>
        <translation>Multi-criteria detector</translation>
    </message>
</context>
<context>
    <name>korvel</name>
    <message>
        <source>Accesos<byte value="xd" />
Funcionamiento del botón </source>
        <translation>Access<byte value="xd" />
Operation of button </translation>
    </message>
    <message>
        <source>Salida que se activa, condición de entrada, tiempo de la entrada y tiempo de desactivación de la salida<byte value="xd" />
Parámetro : a partir de </source>
        <translation>Output activated, input condition, input time and output deactivation time<byte value="xd" />
Parameter : from </translation>
    </message>
    <message>
        <source>Accesos<byte value="xd" />
Nombre descriptivo del botón </source>
        <translation>Access<byte value="xd" />
Descriptive name of button </translation>
    </message>
    <message>
        <source>Parámetro : </source>
        <translation>Parameter : </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está abriéndose, botón </source>
        <translation> Access<byte value="xd" />
Opening time, button </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está abierto, botón </source>
        <translation> Access<byte value="xd" />
Time open, button </translation>
    </message>
    <message>
        <source> Accesos<byte value="xd" />
Tiempo que está cerrándose, botón </source>
        <translation> Access<byte value="xd" />
Closing time, button </translation>
    </message>
    <message>
        <source>Central: </source>
        <translation>Panel: </translation>
    </message>
    <message>
        <source>Lazo: </source>
        <translation>Loop: </translation>
    </message>
    <message>
        <source>Dir: </source>
        <translation>Addr: </translation>
    </message>
    <message>
        <source>ZONA</source>
        <translation>ZONE</translation>
    </message>
    <message>
        <source>Alarma</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source> Alarma pulsador</source>
        <translation> Call point alarm</translation>
    </message>
    <message>
        <source>Alarma sistema</source>
        <translation>System alarm</translation>
    </message>
    <message>
        <source>Evacuación manual</source>
        <translation>Manual evacuation</translation>
    </message>
    <message>
        <source>Avería</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>EVENTO</source>
        <translation>EVENT</translation>
    </message>
</context>
<context>
    <name>korvel::tables</name>
    <message>
        <source>Código CID</source>
        <translation>CID code</translation>
    </message>
    <message>
        <source>Tipo evento</source>
        <translation>Event type</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
</context>
</TS>
