! Reference for the printed p-y curves of the sand, API sand, liquefied sand, vuggy limestone,
! silt and weak rock criteria: computes, by the formulas of each criterion, the curve at its
! default deflections of a pile in a uniform first layer whose ground line is at the pile head,
! and writes each block with the criterion's layouts: output report lines to unit 1
! (sand_rock_blocks_report.txt) and plot output lines to unit 2 (sand_rock_blocks_plot.txt).
!   block 1: sand, static            b = 24 in, z = 48 in, gamma 0.0361, phi 35, k 90
!   block 2: API sand, static        the same sand (KPYOP 1: the depth goes to the plot file)
!   block 3: liquefied sand, SI      b = 0.6 m, z = 2 m, gamma 9
!   block 4: vuggy limestone         b = 24 in, z = 96 in, qu 2000, gamma 0.0361
!   block 5: silt, cyclic            b = 24 in, z = 48 in, gamma 0.0361, c 5, phi 30, k 50
!   block 6: weak rock               b = 24 in, z = 48 in, qu 1000, RQD 50, Er 1E5, krm 0.0005
! Constants the criteria hold in single precision are default-kind literals assigned to double
! precision parameters, so that they are used widened, as the engine uses them.
program sand_rock_blocks
  implicit none
  double precision, parameter :: k0_sand = 0.4, a_slope = 0.8, a_deep = 0.9
  double precision, parameter :: coef_a = 3.0e-7, exp_a = 6.05, coef_b = 2.80, exp_b = 0.11
  double precision, parameter :: coef_c = 2.85, exp_c = 0.41, pd_slope = 3.81, pd_base = 5.6
  double precision, parameter :: list_exp = 0.12800537
  double precision, parameter :: y1_per_b = 0.0004, residual = 1.69
  double precision, parameter :: rqd_red = 0.006666666828095913d0, depth_off = 1.0e-8
  double precision, parameter :: growth = 1.4, deep_w = 5.2
  double precision :: rock_f(17)
  double precision :: pi, z, b, g, phi, k, c, y(17), p, pst, psd, ps, pu, pm, kx, a, bf
  double precision :: c1, c2, c3, pct, pcd, zl, t, ca, cb, cc, pd, su, es0, y1, p1, y2, res
  double precision :: pc, alpha_r, er, krm, xr, pur, kir, yrm, ya
  double precision :: alpha, beta, ka, kp
  integer :: i
  character(len=2) :: lu
  character(len=3) :: fu
  rock_f = (/ dble(0.0005), dble(0.001), dble(0.003), dble(0.006), dble(0.009), dble(0.02), &
              dble(0.04), dble(0.06), dble(0.08), dble(0.1), 0.25d0, 0.5d0, 0.75d0, 1.0d0, &
              4.0d0, 8.0d0, 12.0d0 /)
  pi = 2.0d0*asin(1.0d0)
  open(1, file='sand_rock_blocks_report.txt', status='replace')
  open(2, file='sand_rock_blocks_plot.txt', status='replace')
  lu = 'IN'
  fu = 'LBS'

  ! Block 1: sand, static. pst at zz = z, psd at z; A and B at zz/b = 2 (table values).
  b = 24.0d0
  z = 48.0d0
  g = 0.0361d0
  phi = 35.0d0*pi/180.0d0
  k = 90.0d0
  call wedge(phi, k0_sand)
  pst = wedge_res(g, z, b, k0_sand)
  psd = flow_res(g, z, b, k0_sand)
  ps = min(pst, psd)
  a = dble(1.48)
  bf = dble(1.05)
  pu = a*ps
  pm = bf*ps
  kx = k*z
  call sand_list(b)
  write(1, "(/,11X,'DEPTH BELOW GS',6X,'DIAM',6X,'PHI',5X,'GAMMA',10X,'A',9X,'B',15X,'PCT',7X,'PCD',/,17X,A2,13X,A2,13X,A3,A1,A2,A2,A1,/,10X,F10.2,5X,2F10.2,E10.2,2F10.2,10X,2E10.2,/,/,38X,'Y',19X,'P',/,38X,A2,15X,A3,A1,A2)") &
      lu, lu, fu, '/', lu, '**', '3  ', z, b, phi*180.0d0/pi, g, a, bf, pst, psd, lu, fu, '/', lu
  write(2, *) z
  do i = 1, 17
    p = sand_p(y(i), pu, pm, b, kx, z)
    write(1, "(21X,2F20.3)") y(i), p
    write(2, "(1P,2(1X,G15.8))") y(i), p
  end do

  ! Block 2: API sand, static, the same sand with the exact K0 = 0.4.
  call wedge(phi, 0.4d0)
  c1 = tan(beta)*(kp*tan(alpha) + 0.4d0*((1.0d0/cos(alpha) + 1.0d0)*sin(beta)*tan(phi) - tan(alpha)))
  c2 = kp - ka
  c3 = kp*kp*(kp + 0.4d0*tan(phi)) - ka
  pct = (c1*z + c2*b)*g*z
  if (z - b*(c3 - c2)/c1 > 0.0d0) then
    pcd = c3*b*g*z
    ps = pcd
  else
    pcd = c3*b*g*z
    ps = pct
  end if
  a = max(3.0d0 - a_slope*z/b, a_deep)
  pu = a*ps
  kx = k*z
  write(1, "(/,/,5X,'DEPTH',6X,'DIAM',6X,'PHI',2X,'GAMMA AVG',8X,'A',9X,'B',5X,'PCT',7X,'PCD',/,7X,A2,8X,A2,12X,A3,A1,A2,A2,A1,/,2F10.2,F10.1,E10.3,2F10.2,2E10.3,/,/,37X,'Y',19X,'P',/,37X,A2,16X,A3,A1,A2)") &
      lu, lu, fu, '/', lu, '**', '3  ', z, b, phi*180.0d0/pi, g, a, 0.0d0, pct, pcd, lu, fu, '/', lu
  write(2, *) z
  do i = 1, 17
    p = pu*tanh(y(i)/(pu/kx))
    write(1, "(21X,2E20.3)") y(i), p
    write(2, "(1P,2(2X,G15.8))") y(i), p
  end do

  ! Block 3: liquefied sand, SI units (no multipliers: pm = ym = 1).
  b = 0.6d0
  z = 2.0d0
  g = 9.0d0
  zl = z
  t = zl*g/10.0d0 + 1.0d0
  ca = coef_a*t**exp_a
  cb = coef_b*t**exp_b
  cc = coef_c*t**(-exp_c)
  pd = pd_slope*log(b) + pd_base
  pu = ca*(cb*1000.0d0*(0.5d0*b))**cc*pd
  write(1, "(/,/,7X,'p-y Curve Computed Using Liquefied Sand Criteria',/,7X,'Depth below ground surface       = ',F12.3,1X,A2,/,7X,'Diameter                         = ',F12.3,1X,A2,/,7X,'Gamma Avg                        = ',F12.5,1X,A3,A1,2A2,A1,/,7X,'Pu                               = ',F12.3,1X,A3,A1,A2,/,7X,'p-multiplier                     = ',F12.5,/,7X,'y-multiplier                     = ',F12.5,/,/,'         y, ',A2,'            p, ',A3,A1,A2,/,7X,'------------    -------------')") &
      z, ' M', b, ' M', g, ' KN', '/', ' M', '**', '3  ', pu, ' KN', '/', ' M', 1.0d0, 1.0d0, &
      ' M', ' KN', '/', ' M'
  write(2, *) z
  do i = 1, 17
    y(i) = 10.0d0**(list_exp*i)/1000.0d0
    p = ca*(cb*1000.0d0*y(i))**cc*pd
    p = max(0.0d0, min(min(p, 15.0d0), pu))
    write(1, "(F15.4,F17.3)") y(i), p
    write(2, "(7X,1P,2G20.8)") y(i), p
  end do

  ! Block 4: vuggy limestone (su = qu/2), no multipliers.
  b = 24.0d0
  z = 96.0d0
  g = 0.0361d0
  su = 0.5d0*2000.0d0
  es0 = 2000.0d0*su
  y1 = y1_per_b*b
  p1 = es0*y1
  y2 = y1 + (su*b - p1)/(100.0d0*su)
  res = 2.0d0*residual*b*g
  write(1, "(/,10X,'DEPTH BELOW GS',5X,'DIAM',8X,'C',7X,/,16X,A2,12X,A2,5X,A3,A1,A2,A2,A1,1X,/,10X,F10.2,5X,F10.3,E10.1,/,38X,'Y',19X,'P',/,38X,A2,15X,A3,A1,A2)") &
      lu, lu, fu, '/', lu, '**', '2', z, b, su, lu, fu, '/', lu
  write(2, *) z, b, su
  do i = 1, 17
    y(i) = (i - 1)*y2/15.0d0
    if (y(i) < y1) then
      p = es0*y(i)
    else if (y(i) < y2) then
      p = p1 + 100.0d0*su*(y(i) - y1)
    else
      p = res
    end if
    write(1, "(1X,20X,2D20.3)") y(i), p
    write(2, "(1P,1X,2(G15.8,2X))") y(i), p
  end do

  ! Block 5: silt, cyclic; A and B at zz/b = 2 (cyclic table values); exact K0 = 0.4. The plot
  ! output file gets no depth line for a silt.
  z = 48.0d0
  c = 5.0d0
  phi = 30.0d0*pi/180.0d0
  k = 50.0d0
  call wedge(phi, 0.4d0)
  ps = min(wedge_res(g, z, b, 0.4d0), flow_res(g, z, b, 0.4d0))
  pc = c*b*min(3.0d0 + g*z/c + 0.5d0*z/b, 9.0d0)
  a = dble(1.03)
  bf = dble(0.82)
  pu = a*ps + pc
  pm = 1.5d0*ps + 1.5d0*pc
  kx = k*z
  call sand_list(b)
  write(1, "(/,/,5X,'DEPTH',6X,'DIAM',6X,'PHI',2X,'GAMMA AVG',8X,'A',9X,'B',5X,'Puc',7X,'Puí',/,7X,A2,8X,A2,12X,A3,A1,A2,A2,A1,/,2F10.2,F10.1,E10.3,2F10.2,2E10.3,/,/,37X,'Y',19X,'P',/,37X,A2,16X,A3,A1,A2)") &
      lu, lu, fu, '/', lu, '**', '3  ', z, b, phi*180.0d0/(4.0d0*atan(1.0d0)), g, a, bf, pc, ps, &
      lu, fu, '/', lu
  do i = 1, 17
    p = sand_p(y(i), pu, pm, b, kx, z)
    write(1, "(21X,2E20.3)") y(i), p
    write(2, "(1P,2(2X,G15.8))") y(i), p
  end do

  ! Block 6: weak rock in the first layer: c = qu/2, ca = (mean qu above)/2 = c.
  c = 0.5d0*1000.0d0
  ca = c
  alpha_r = 1.0d0 - 50.0d0*rqd_red
  er = 1.0d5
  krm = 0.0005d0
  xr = z - 0.0d0 + depth_off
  if (xr <= 3.0d0*b) then
    pur = 2.0d0*ca*(b + growth*xr)*alpha_r
    kir = (100.0d0 + 400.0d0*xr/(3.0d0*b))*er
  else
    pur = 2.0d0*ca*deep_w*b*alpha_r
    kir = 500.0d0*er
  end if
  yrm = krm*b
  ya = ((0.5d0*pur/yrm**0.25d0)/kir)**(4.0d0/3.0d0)
  write(1, "(/,/,14X,'DEPTH',5X,'DIAM',7X,'C',8X,' PU ',3X,'GAMMA AVG',6X,'E50',/,16X,A2,7X,A2,4X,3(A3,A1,A2,A2,A1,1X),/,10X,F10.2,F10.3,3E10.2,E12.3,/,37X,'Y',19X,'P',/,37X,A2,16X,A3,A1,A2)") &
      lu, lu, fu, '/', lu, '**', '2', fu, '/', lu, '  ', '  ', fu, '/', lu, '**', '3  ', &
      z, b, c, pur, g, krm, lu, fu, '/', lu
  write(2, *) z
  do i = 1, 17
    y(i) = rock_f(i)*yrm
    if (y(i) < ya) then
      p = kir*y(i)
    else
      p = min(0.5d0*pur*(y(i)/yrm)**0.25d0, pur)
    end if
    write(1, "(21X,2E20.3)") y(i), p
    write(2, "(1P,2(2X,G15.8))") y(i), p
  end do
  close(1)
  close(2)

contains

  subroutine wedge(phi_, k0_)
    double precision, intent(in) :: phi_, k0_
    alpha = phi_/2.0d0
    beta = pi/4.0d0 + phi_/2.0d0
    ka = tan(pi/4.0d0 - phi_/2.0d0)**2
    kp = tan(beta)**2
    if (k0_ < 0.0d0) stop 1
  end subroutine

  double precision function wedge_res(g_, z_, b_, k0_)
    double precision, intent(in) :: g_, z_, b_, k0_
    wedge_res = g_*z_*(k0_*z_*tan(phi)*sin(beta)/(tan(beta - phi)*cos(alpha)) &
        + tan(beta)/tan(beta - phi)*(b_ + z_*tan(beta)*tan(alpha)) &
        + k0_*z_*tan(beta)*(tan(phi)*sin(beta) - tan(alpha)) - ka*b_)
  end function

  double precision function flow_res(g_, z_, b_, k0_)
    double precision, intent(in) :: g_, z_, b_, k0_
    flow_res = ka*b_*g_*z_*(tan(beta)**8 - 1.0d0) + k0_*b_*g_*z_*tan(phi)*tan(beta)**4
  end function

  ! The 17 default deflections of the sand curves: 0 to ym = b/60 by ym/12, yu = 3b/80, then
  ! yu + b, yu + 2b, yu + 3b.
  subroutine sand_list(b_)
    double precision, intent(in) :: b_
    integer :: j
    do j = 0, 12
      y(j+1) = j*(b_/60.0d0/12.0d0)
    end do
    y(14) = 3.0d0*b_/80.0d0
    y(15) = y(14) + b_
    y(16) = y(14) + 2.0d0*b_
    y(17) = y(14) + 3.0d0*b_
  end subroutine

  ! The sand curve: initial line kx y, parabola C y^(1/n) from yk, line from (ym, pm) to
  ! (yu, pu), pu beyond; never above kx y.
  double precision function sand_p(y_, pu_, pm_, b_, kx_, zz_)
    double precision, intent(in) :: y_, pu_, pm_, b_, kx_, zz_
    double precision :: yu, ym, m, n, cp, yk, v
    yu = 3.0d0*b_/80.0d0
    ym = b_/60.0d0
    m = (pu_ - pm_)/(yu - ym)
    n = pm_/(m*ym)
    cp = pm_/ym**(1.0d0/n)
    if (zz_ > 0.0d0) then
      yk = (cp/kx_)**(n/(n - 1.0d0))
    else
      yk = 2.0d0*b_
    end if
    if (y_ >= yu) then
      v = pu_
    else if (y_ >= ym) then
      v = pm_ + m*(y_ - ym)
    else if (y_ > yk) then
      v = cp*y_**(1.0d0/n)
    else
      v = kx_*y_
    end if
    sand_p = min(v, kx_*y_)
  end function

end program
